#include "platform/report/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace report {

const QList<FontMapping>& fontTable()
{
    static const QList<FontMapping> table{
        {QStringLiteral("굴림체"), {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")}},
        {QStringLiteral("굴림"), {QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    };
    return table;
}

namespace {

bool installed(const QString& family)
{
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QString fallbackFamily()
{
    for (const QString& f : {QStringLiteral("NanumGothic"), QStringLiteral("DejaVu Sans")})
        if (installed(f))
            return f;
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
                if (installed(f)) {
                    r = {f, true};
                    break;
                }
            break;
        }
    if (!r.found && installed(design))
        r = {design, true};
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
    for (const FontMapping& m : fontTable())
        QFont::insertSubstitutions(m.design, m.installed);
}

}  // namespace report
