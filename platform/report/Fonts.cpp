#include "platform/report/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>

namespace report {

const QList<FontMapping>& fontTable()
{
    // The forms were designed with Windows' fonts; each is drawn by the installed
    // font of its kind (the package's Nanum and Liberation fonts): fixed-pitch
    // Hangul for the "체" faces of 굴림 and 돋움, gothic, myeongjo, and the Latin
    // families of the same widths.
    static const QList<FontMapping> table = [] {
        const QStringList coding{QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")};
        const QStringList gothic{QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")};
        const QStringList myeongjo{QStringLiteral("NanumMyeongjo")};
        return QList<FontMapping>{
            {QStringLiteral("굴림체"), coding},
            {QStringLiteral("돋움체"), coding},
            {QStringLiteral("굴림"), gothic},
            {QStringLiteral("돋움"), gothic},
            {QStringLiteral("바탕"), myeongjo},
            {QStringLiteral("바탕체"), myeongjo},
            {QStringLiteral("궁서"), myeongjo},
            {QStringLiteral("궁서체"), myeongjo},
            {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
            {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
            {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        };
    }();
    return table;
}

namespace {

// The name the font database lists an installed family under; empty when no
// installed font has that name. fontconfig lists a family under its name in the
// session's language ("나눔고딕코딩" in a Korean session) and takes its other
// names as aliases, so the list alone misses "NanumGothicCoding" there: a font
// found by the name asked for keeps that name in its engine, a fallback its own.
QString listedFamily(const QString& family)
{
    QFont font(family);
    font.setStyleStrategy(QFont::PreferOutline);
    const QString matched = QFontInfo(font).family();
    if (matched.compare(family, Qt::CaseInsensitive) == 0 ||
        QRawFont::fromFont(font).familyName().compare(family, Qt::CaseInsensitive) == 0)
        return matched;
    return {};
}

QString fallbackFamily()
{
    for (const QString& f : {QStringLiteral("NanumGothic"), QStringLiteral("DejaVu Sans")})
        if (const QString listed = listedFamily(f); !listed.isEmpty())
            return listed;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

ResolvedFamily resolveFamily(const QString& design)
{
    static QHash<QString, ResolvedFamily> cache;
    if (auto it = cache.constFind(design); it != cache.constEnd())
        return *it;
    ResolvedFamily r{QString(), false};
    for (const FontMapping& m : fontTable())
        if (m.design.compare(design, Qt::CaseInsensitive) == 0) {
            for (const QString& f : m.installed)
                if (const QString listed = listedFamily(f); !listed.isEmpty()) {
                    r = {listed, true};
                    break;
                }
            break;
        }
    if (!r.found)
        if (const QString listed = listedFamily(design); !listed.isEmpty())
            r = {listed, true};
    if (!r.found)
        r.family = fallbackFamily();
    cache.insert(design, r);
    return r;
}

QFont makeFont(const Font& f, const QString& installedFamily)
{
    QFont q(installedFamily);
    q.setPointSizeF(f.points());
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setKerning(false);
    q.setHintingPreference(QFont::PreferNoHinting);
    // Every glyph from this font, none borrowed from another for a missing one.
    q.setStyleStrategy(QFont::PreferOutline);
    return q;
}

void installFontSubstitutions()
{
    for (const FontMapping& m : fontTable()) {
        QStringList families;
        for (const QString& f : m.installed)
            if (const QString listed = listedFamily(f); !listed.isEmpty())
                families << listed;
        QFont::insertSubstitutions(m.design, families.isEmpty() ? m.installed : families);
    }
}

}  // namespace report
