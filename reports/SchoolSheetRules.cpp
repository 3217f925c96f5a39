#include "reports/SchoolSheetRules.h"

#include <QHash>

namespace schoolsheet {

namespace {

bool schoolAllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

char schoolClassLetter(HepClass c)
{
    switch (c) {
    case HepClass::Negative:
        return '-';
    case HepClass::Positive:
        return '+';
    default:
        return 'N';
    }
}

}  // namespace

HepClass ClassOfHepatitisText(const QString& value)
{
    const QString v = value.trimmed().toUpper();
    if (v == u"NEG" || v == u"-" || v == u"음성")
        return HepClass::Negative;
    if (v == u"POS" || v == u"+" || v == u"양성")
        return HepClass::Positive;
    return HepClass::Unreadable;
}

QString VaccinationCode(const QString& antigen, const QString& antibody)
{
    const HepClass a = ClassOfHepatitisText(antigen), b = ClassOfHepatitisText(antibody);
    if (a == HepClass::Negative && b == HepClass::Negative)
        return QStringLiteral("3");
    if (a == HepClass::Negative && b == HepClass::Positive)
        return QStringLiteral("2");
    if (a == HepClass::Positive && b == HepClass::Negative)
        return QStringLiteral("1");
    return {};
}

QString HepatitisCheckText(const QString& code)
{
    if (code.isEmpty())
        return {};
    return code == u"1" ? QStringLiteral("비정상") : QStringLiteral("정상");
}

QString HepatitisStatus(const QString& antigen, const QString& antibody)
{
    const HepClass a = ClassOfHepatitisText(antigen);
    HepClass b = HepClass::Unreadable;
    const QString titre = QString(antibody.trimmed()).remove(u'.');
    if (schoolAllDigits(titre)) {
        bool ok = false;
        const double n = antibody.trimmed().toDouble(&ok);
        if (ok)
            b = n < 10 ? HepClass::Negative : HepClass::Positive;
    } else {
        b = ClassOfHepatitisText(antibody);
    }
    const QString pair = QString(QChar(schoolClassLetter(a))) + QChar(schoolClassLetter(b));
    if (pair == u"--")
        return QStringLiteral("비면역자");
    if (pair == u"+-")
        return QStringLiteral("보균자");
    if (pair == u"-+")
        return QStringLiteral("면역자");
    return QStringLiteral("항체형성이행기");
}

QString SheetWord(const QString& value)
{
    if (value == u"-")
        return QStringLiteral("음성");
    if (value == u"+")
        return QStringLiteral("양성");
    if (value == u"±")
        return QStringLiteral("약양성");
    return value;
}

QString TermText(const QString& value)
{
    const QString up = value.toUpper();
    if (up == u"NEG" || value == u"-")
        return QStringLiteral("음성(-)");
    if (up == u"TRACE" || value == u"±" || value == u"+-" || value == u"+/-")
        return QStringLiteral("약양성(±)");
    if (up == u"POS" || value == u"+")
        return QStringLiteral("양성(+)");
    for (int n = 1; n <= 4; ++n) {
        const QString d = QString::number(n);
        if (value == d + u'+' || value == u'+' + d)
            return QStringLiteral("양성(+%1)").arg(n);
    }
    return value;
}

QString ObesityClass(const QString& bmi)
{
    bool ok = false;
    const double x = bmi.trimmed().toDouble(&ok);
    if (!ok)
        return {};
    if (x < 18.5)
        return QStringLiteral("저체중");
    if (x < 25)
        return QStringLiteral("정상체중");
    if (x < 30)
        return QStringLiteral("비만1단계");
    if (x < 40)
        return QStringLiteral("비만2단계");
    return QStringLiteral("비만3단계");
}

QString RelativeWeightText(const QString& result)
{
    if (result.isEmpty() || result == u"정상")
        return result;
    return result + QStringLiteral("비만");
}

QString HearingText(const QString& result)
{
    const QString r = result.trimmed();
    if (r.isEmpty())
        return QStringLiteral("정상");
    bool ok = false;
    const double n = r.toDouble(&ok);
    if (!ok)
        return result;
    return n > 25 ? QStringLiteral("이상") : QStringLiteral("정상");
}

QString JoinBloodType(const QString& shown, const QString& exmcod, const QString& result)
{
    const QString r = result.trimmed();
    if (r.isEmpty())
        return shown;
    if (exmcod == kAboItem) {
        const QString abo = r + QStringLiteral("형");
        return shown.isEmpty() ? abo : abo + u'/' + shown;
    }
    if (exmcod == kRhItem) {
        const QString rh = (r == u"음성" || r == u"-") ? QStringLiteral("Rh(-)") : QStringLiteral("Rh(+)");
        return shown.isEmpty() ? rh : shown + u'/' + rh;
    }
    return shown;
}

StudentMemos StudentJudgementMemos(const QList<JudgementLine>& lines)
{
    StudentMemos m;
    for (const JudgementLine& l : lines) {
        if (!l.pkgcod.startsWith(QStringLiteral("OY5")))
            m.opinion << QStringLiteral("◈ ") + l.jugnme;
        m.home << QStringLiteral("◈ ") + l.jugtxt;
    }
    if (m.opinion.isEmpty())
        m.opinion << QStringLiteral("건강건진결과 특이소견은 없습니다.");
    return m;
}

QStringList DormitoryFindings(const QList<JudgementLine>& lines)
{
    if (lines.isEmpty())
        return {QStringLiteral("◈ 건강건진결과 특이소견은 없습니다.")};
    QStringList out;
    for (const JudgementLine& l : lines) {
        out << QStringLiteral("◈ [") + l.jugtyp + QStringLiteral("] ") + l.jugnme;
        out << QStringLiteral("    ") + l.jugtxt;
        out << QString();
    }
    return out;
}

OralBlocks OralBlocksOf(const QString& schoolLevel)
{
    return {schoolLevel != u"1", schoolLevel == u"3"};
}

QString BirthDate(const QString& bitdat, const QString& residentNo)
{
    if (!bitdat.trimmed().isEmpty())
        return bitdat.trimmed();
    const QString r = QString(residentNo).remove(u'-');
    if (r.size() < 6)
        return {};
    const QChar g = r.size() > 6 ? r.at(6) : QChar();
    return (g == u'3' || g == u'4' ? QStringLiteral("20") : QStringLiteral("19")) + r.left(6);
}

QList<int> PagesOfChoice(int choice)
{
    switch (choice) {
    case 0:
        return {1, 2, 3};
    case 2:
        return {3};
    default:
        return {1, 2};
    }
}

int DecisionIndex(const QString& rsltyp)
{
    if (rsltyp == u"Y")
        return 0;
    if (rsltyp == u"N")
        return 1;
    return 2;
}

QString DecisionCode(int index)
{
    static const QString codes[] = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("D")};
    return codes[index == 0 || index == 1 ? index : 2];
}

QString DecisionText(const QString& rsltyp)
{
    static const QString texts[] = {QStringLiteral("합격"), QStringLiteral("불합격"), QStringLiteral("판정보류")};
    return texts[DecisionIndex(rsltyp)];
}

QString VaccinationText(const QString& heptyp)
{
    return heptyp == u"Y" ? QStringLiteral("필요") : QStringLiteral("불필요");
}

QString CertificateDate(const QString& ymd)
{
    const QString t = QString(ymd.trimmed()).remove(u'-');
    if (t.size() != 8)
        return {};
    return t.left(4) + QStringLiteral(" 년  ") + t.mid(4, 2) + QStringLiteral(" 월  ") + t.mid(6, 2) +
           QStringLiteral(" 일");
}

QString ResidentNoFull(const QString& residentNo)
{
    const QString r = QString(residentNo).remove(u'-');
    if (r.isEmpty())
        return {};
    return r.left(6) + u'-' + r.mid(6, 7);
}

QString DormitoryResidentNo(const QString& residentNo, const QString& sex, const QString& age)
{
    const QString r = QString(residentNo).remove(u'-');
    return r.left(6) + u'-' + r.mid(6, 1) + QStringLiteral("****** (") + sex + u'/' + age + u')';
}

bool JudgeDateReadable(const QString& jugdat)
{
    const QString t = jugdat.trimmed();
    return t.isEmpty() || (t.size() == 8 && QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid());
}

}  // namespace schoolsheet
