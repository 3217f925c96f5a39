/*
 * Turns one examinee's cancer screening input into fixed-width CP949 records: a result record of
 * 4200 bytes, handed back in three cuts, and a questionnaire record of 231 bytes when there is a
 * questionnaire. Writer's section methods translate input columns into record codes and collect
 * them in a hash; the two layouts say at which byte each key lands. A key must therefore be spelt
 * alike in the layout and in the code that fills it. cancerExamineeRecords adds the head fields,
 * runs the five sections and only then writes the record. Hepatitis values that must be compared
 * but are not numbers throw a FieldError.
 */
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"
#include "screens/claims/CancerRecords.h"

#include <algorithm>

namespace insclaim {

namespace cancerrec {

using cp949::Field;
using cp949::FieldError;
using cp949::Missing;
using cp949::Pad;

QString ns(int n)
{
    return QString(n, u'N');
}

// A value written as it is, its width exact; "N" over the width when empty.
Field exact(int pos, int width, const QString& key, const QString& label)
{
    // The width has to be met exactly, which is why Writer pads dates and flag strings to full
    // width before they reach such a field.
    return Field::code(pos, width, key, label, Pad::Exact, Missing::Ns);
}

// An empty value is not turned into "N" here as it is by exact(). A caller that wants "N" passes
// ns(width) itself, as colorectal() does with ns(6).
Field zeros(int pos, int width, const QString& key, const QString& label)
{
    return Field::number(pos, width, key, label, Missing::Padded);
}

Field text(int pos, int width, const QString& key, const QString& label)
{
    return Field::text(pos, width, key, label);
}

// A code that must fit whole, padded with blanks on the right.
Field blankCode(int pos, int width, const QString& key, const QString& label)
{
    return Field::code(pos, width, key, label, Pad::BlankRight, Missing::Padded);
}

// pos is taken by value: the block is 10 + 12 + 13 = 35 bytes, and judgementFields steps past it
// itself.
void doctorFields(std::vector<Field>& f, int pos, const QString& p)
{
    f.push_back(blankCode(pos, 10, p + "LICENO", QStringLiteral("판정의 면허번호")));
    f.push_back(text(pos + 10, 12, p + "USERNM", QStringLiteral("판정의 성명")));
    f.push_back(blankCode(pos + 22, 13, p + "DRESNO", QStringLiteral("판정의 주민등록번호")));
}

// Three finding slots: `parts` the widths of one slot's pieces.
void slotFields(std::vector<Field>& f, int& pos, const QString& p, std::initializer_list<int> parts)
{
    for (int s = 1; s <= 3; ++s) {
        int k = 0;
        for (int w : parts) {
            // The key is the prefix, F, the slot from 1, an underscore and the piece from 0:
            // G1F1_0, G1F1_1, G1F2_0. Writer::fillSlots builds the same keys, so the two must
            // change together.
            const QString key = QStringLiteral("%1F%2_%3").arg(p).arg(s).arg(k++);
            // The breast's site names are texts; every other piece a code.
            f.push_back(w == 20 ? text(pos, w, key, QStringLiteral("소견명")) : exact(pos, w, key, QStringLiteral("소견")));
            // pos belongs to the caller and ends just past the third slot. The stomach's G1 slots
            // start at 44 and take 3 x (1 + 8) = 27 bytes, which leaves pos at 71.
            pos += w;
        }
    }
}

// The fields of a section's judgement and doctor: code, known flag, the typed
// text (when the section has one), the long text, judgement date and doctor.
void judgementFields(std::vector<Field>& f, int& pos, const QString& p, bool typedText)
{
    // The whole block takes 666 bytes with the typed text and 646 without it. The stomach's starts
    // at 235 and so ends at 900, right before the colorectal part at 901.
    f.push_back(exact(pos++, 1, p + "JUGCODE", QStringLiteral("판정구분")));
    f.push_back(exact(pos++, 1, p + "JUGTP2", QStringLiteral("기존암환자")));
    if (typedText) {
        f.push_back(text(pos, 20, p + "JUGETC", QStringLiteral("판정기타")));
        pos += 20;
    }
    f.push_back(text(pos, 600, p + "JUGTXT", QStringLiteral("판정소견")));
    pos += 600;
    f.push_back(exact(pos, 8, p + "JUGDAT", QStringLiteral("판정일자")));
    pos += 8;
    doctorFields(f, pos, p);
    pos += 35;
    f.push_back(exact(pos++, 1, p + "Y1012", QStringLiteral("상담료")));
}

// Built once, on the first call, and shared by later calls. Positions are bytes counted from 1,
// and the fields follow each other without a gap up to byte 4200, so widening one field means
// moving everything behind it.
const cp949::Layout& resultLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        f.push_back(Field::fixed(1, "2"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 13, "RESNO", QStringLiteral("주민등록번호"), Pad::Exact));
        f.push_back(Field::code(19, 11, "INSUNO", QStringLiteral("보험증번호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(exact(30, 5, "CLASSES", QStringLiteral("청구구분")));
        f.push_back(Field::code(35, 8, "CENTRE", QStringLiteral("보건소"), Pad::BlankLeft, Missing::Padded));

        // stomach
        int pos = 43;
        f.push_back(exact(pos++, 1, "G_GCJ", QStringLiteral("위암 판정기준")));
        slotFields(f, pos, "G1", {1, 8});
        f.push_back(exact(71, 8, "G_CANE11", QStringLiteral("위장조영 소견")));
        f.push_back(text(79, 20, "G_CANE12", QStringLiteral("위장조영 기타")));
        f.push_back(exact(99, 1, "G_FORM1", QStringLiteral("검진형태")));
        f.push_back(exact(100, 8, "G_CANDT1", QStringLiteral("위장조영 일자")));
        f.push_back(exact(108, 1, "G_CANTP1", QStringLiteral("위장조영 구분")));
        // Single fields carry literal positions and do not move pos, so it has to be set again
        // before each repeated block.
        pos = 109;
        slotFields(f, pos, "G2", {1, 8});
        f.push_back(exact(136, 8, "G_CANE21", QStringLiteral("위내시경 소견")));
        f.push_back(text(144, 20, "G_CANE22", QStringLiteral("위내시경 기타")));
        f.push_back(exact(164, 1, "G_CANTP2", QStringLiteral("위내시경 구분")));
        f.push_back(exact(165, 1, "G_TISTYP", QStringLiteral("조직검사")));
        f.push_back(exact(166, 1, "G_TISTP2", QStringLiteral("조직검사 구분")));
        f.push_back(exact(167, 11, "G_TISCA1", QStringLiteral("조직진단")));
        f.push_back(text(178, 20, "G_TISCA2", QStringLiteral("조직진단 기타")));
        f.push_back(exact(198, 8, "G_TISET1", QStringLiteral("조직 기타소견")));
        f.push_back(text(206, 20, "G_TISET2", QStringLiteral("조직 기타소견 내용")));
        f.push_back(exact(226, 1, "G_FORM2", QStringLiteral("검진형태")));
        f.push_back(exact(227, 8, "G_CANDT2", QStringLiteral("위내시경 일자")));
        pos = 235;
        judgementFields(f, pos, "G_", true);

        // colorectal
        f.push_back(exact(901, 1, "C_COLTYP", QStringLiteral("분변잠혈 방법")));
        f.push_back(exact(902, 1, "C_COLTP1", QStringLiteral("분변잠혈 결과")));
        // The reference value stands before the measured one here, while in the liver part the
        // hepatitis C value comes first and its reference second.
        f.push_back(zeros(903, 6, "C_COLRL2", QStringLiteral("분변잠혈 기준치")));
        f.push_back(zeros(909, 6, "C_COLRL1", QStringLiteral("분변잠혈 수치")));
        f.push_back(exact(915, 1, "C_FORM1", QStringLiteral("검진형태")));
        f.push_back(exact(916, 8, "C_COLDT1", QStringLiteral("분변잠혈 일자")));
        f.push_back(exact(924, 1, "C_CCJ", QStringLiteral("대장암 판정기준")));
        pos = 925;
        slotFields(f, pos, "C1", {1, 10});
        f.push_back(zeros(958, 3, "C_COLSI2", QStringLiteral("대장조영 부위")));
        f.push_back(exact(961, 10, "C_COLE21", QStringLiteral("대장조영 소견")));
        f.push_back(text(971, 20, "C_COLE22", QStringLiteral("대장조영 기타")));
        f.push_back(exact(991, 1, "C_FORM2", QStringLiteral("검진형태")));
        f.push_back(exact(992, 8, "C_COLDT2", QStringLiteral("대장조영 일자")));
        f.push_back(exact(1000, 1, "C_COLTP2", QStringLiteral("대장조영 구분")));
        pos = 1001;
        slotFields(f, pos, "C2", {1, 10});
        f.push_back(zeros(1034, 3, "C_COLSI3", QStringLiteral("대장내시경 부위")));
        f.push_back(exact(1037, 1, "C_COLST3", QStringLiteral("대장내시경 구분")));
        f.push_back(exact(1038, 10, "C_COLE31", QStringLiteral("대장내시경 소견")));
        f.push_back(text(1048, 20, "C_COLE32", QStringLiteral("대장내시경 기타")));
        f.push_back(exact(1068, 1, "C_COLTP3", QStringLiteral("조직검사 구분")));
        f.push_back(exact(1069, 1, "C_COLTP4", QStringLiteral("조직검사")));
        f.push_back(exact(1070, 1, "C_COLTP5", QStringLiteral("조직검사 결과")));
        f.push_back(exact(1071, 11, "C_COLE41", QStringLiteral("조직진단")));
        f.push_back(text(1082, 20, "C_COLE42", QStringLiteral("조직진단 기타")));
        f.push_back(exact(1102, 5, "C_COLE51", QStringLiteral("조직 기타소견")));
        f.push_back(text(1107, 20, "C_COLE52", QStringLiteral("조직 기타소견 내용")));
        f.push_back(exact(1127, 1, "C_FORM3", QStringLiteral("검진형태")));
        f.push_back(exact(1128, 8, "C_COLDT3", QStringLiteral("대장내시경 일자")));
        pos = 1136;
        judgementFields(f, pos, "C_", true);

        // liver
        f.push_back(zeros(1802, 4, "H_HCCALT", QStringLiteral("ALT")));
        f.push_back(exact(1806, 1, "H_HBSTYP", QStringLiteral("B형간염 항원")));
        f.push_back(exact(1807, 1, "H_HBSTP2", QStringLiteral("B형간염 항원 결과")));
        f.push_back(exact(1808, 1, "H_HBS", QStringLiteral("B형간염 구분")));
        f.push_back(exact(1809, 1, "H_HCVTYP", QStringLiteral("C형간염 항체")));
        f.push_back(exact(1810, 1, "H_HCVTP2", QStringLiteral("C형간염 항체 결과")));
        f.push_back(zeros(1811, 6, "H_HCVRLT", QStringLiteral("C형간염 수치")));
        f.push_back(zeros(1817, 6, "H_HCVRL2", QStringLiteral("C형간염 기준치")));
        f.push_back(exact(1823, 1, "H_HCV", QStringLiteral("C형간염 구분")));
        pos = 1824;
        slotFields(f, pos, "H1", {1});
        f.push_back(exact(1827, 3, "H_HCCTYP", QStringLiteral("간초음파 소견")));
        f.push_back(exact(1830, 1, "H_HCCTP2", QStringLiteral("간초음파 구분")));
        f.push_back(exact(1831, 8, "H_LESION", QStringLiteral("간초음파 병변")));
        f.push_back(exact(1839, 1, "H_HCCT22", QStringLiteral("간초음파 크기")));
        // Padded with zeros on the right, so the flags of a short column keep their places from
        // the left.
        f.push_back(Field::code(1840, 5, "H_HCCTP3", QStringLiteral("간초음파 기타소견"), Pad::ZeroRight,
                                Missing::Padded));
        f.push_back(text(1845, 20, "H_HCCTX3", QStringLiteral("간초음파 기타소견 내용")));
        f.push_back(exact(1865, 1, "H_AFPTYP", QStringLiteral("혈청알파태아단백 방법")));
        f.push_back(exact(1866, 1, "H_AFPTP2", QStringLiteral("혈청알파태아단백 결과")));
        f.push_back(zeros(1867, 6, "H_AFPRLT", QStringLiteral("혈청알파태아단백 수치")));
        f.push_back(exact(1873, 1, "H_AFPRL2", QStringLiteral("혈청알파태아단백 구분")));
        f.push_back(zeros(1874, 6, "H_AFPRL3", QStringLiteral("혈청알파태아단백 기준치")));
        f.push_back(exact(1880, 1, "H_FORM", QStringLiteral("검진형태")));
        f.push_back(exact(1881, 8, "H_HCCDT", QStringLiteral("간초음파 일자")));
        pos = 1889;
        judgementFields(f, pos, "H_", true);

        // breast
        f.push_back(exact(2555, 1, "M_MAMTYP", QStringLiteral("유방촬영 구분")));
        f.push_back(exact(2556, 1, "M_MAJ", QStringLiteral("유방암 판정기준")));
        pos = 2557;
        // A slot is 2 + 7 + 20 + 7 + 20 = 56 bytes, and three of them fill 168 bytes, up to 2724.
        // breast() has to supply its five pieces in this same order.
        slotFields(f, pos, "M", {2, 7, 20, 7, 20});
        f.push_back(text(2725, 20, "M_C99", QStringLiteral("유방 기타소견")));
        f.push_back(exact(2745, 1, "M_FORM", QStringLiteral("검진형태")));
        f.push_back(exact(2746, 8, "M_MAMDAT", QStringLiteral("유방촬영 일자")));
        pos = 2754;
        // The breast block has no typed text, so there is no M_JUGETC field; breast() passes the
        // same false to Writer::judgement.
        judgementFields(f, pos, "M_", false);

        // cervix
        f.push_back(exact(3400, 1, "U_UCTYP1", QStringLiteral("자궁경부 검체")));
        f.push_back(exact(3401, 1, "U_UCTYP2", QStringLiteral("자궁경부 검체상태")));
        f.push_back(exact(3402, 1, "U_UCJUG1", QStringLiteral("자궁경부 유형")));
        f.push_back(exact(3403, 1, "U_UCJUG2", QStringLiteral("자궁경부 편평상피")));
        f.push_back(exact(3404, 1, "U_UCTXT2", QStringLiteral("자궁경부 편평상피 구분")));
        f.push_back(exact(3405, 1, "U_UCJUG3", QStringLiteral("자궁경부 선상피")));
        f.push_back(text(3406, 20, "U_UCTXT3", QStringLiteral("자궁경부 선상피 기타")));
        f.push_back(text(3426, 20, "U_UCTXT1", QStringLiteral("자궁경부 유형 기타")));
        f.push_back(exact(3446, 1, "U_UCJUG4", QStringLiteral("자궁경부 추가소견")));
        f.push_back(text(3447, 20, "U_UCTXT4", QStringLiteral("자궁경부 추가소견 기타")));
        f.push_back(exact(3467, 1, "U_FORM", QStringLiteral("검진형태")));
        f.push_back(exact(3468, 8, "U_UCDAT1", QStringLiteral("자궁경부 일자")));
        pos = 3476;
        judgementFields(f, pos, "U_", true);

        f.push_back(Field::fixed(4142, "2"));
        f.push_back(exact(4143, 8, "NOTICE", QStringLiteral("통보일자")));
        f.push_back(exact(4151, 1, "AGRTYP", QStringLiteral("동의여부")));
        f.push_back(exact(4152, 8, "ORDDAT", QStringLiteral("검진일자")));
        // Fixed fields carry their bytes here and have no key, so nothing is inserted for them in
        // the hash. Forty "N" from 4160 reach 4199, just before the closing "E".
        f.push_back(Field::fixed(4160, ns(40)));
        f.push_back(Field::fixed(4200, "E"));
        return cp949::Layout(std::move(f), 4200);
    }();
    return layout;
}

// Built once in the same way as resultLayout. Most question codes serve as both key and label, so
// an answer is stored under the code by which it was looked up.
const cp949::Layout& answersLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        f.push_back(Field::fixed(1, "4"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 13, "RESNO", QStringLiteral("주민등록번호"), Pad::Exact));
        f.push_back(Field::code(19, 11, "INSUNO", QStringLiteral("보험증번호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::code(30, 12, "TELNO1", QStringLiteral("전화번호"), Pad::Exact));
        f.push_back(Field::code(42, 12, "TELNO2", QStringLiteral("휴대전화"), Pad::Exact));
        f.push_back(text(54, 40, "EMAIL", QStringLiteral("전자우편")));
        f.push_back(Field::fixed(94, "1"));
        f.push_back(exact(95, 1, "QUE011", "QUE011"));
        f.push_back(text(96, 40, "QUE012", "QUE012"));
        f.push_back(exact(136, 1, "QUE021", "QUE021"));
        f.push_back(zeros(137, 3, "QUE022", "QUE022"));
        int pos = 140;
        // QUE035 comes before QUE034 in the record: the five answers of 6 bytes stand at 140, 146,
        // 152, 158 and 164. Sorting this list would swap the last two.
        for (const char* q : {"QUE031", "QUE032", "QUE033", "QUE035", "QUE034"}) {
            f.push_back(exact(pos, 6, q, q));
            pos += 6;
        }
        f.push_back(text(170, 20, "QUE030", "QUE030"));
        f.push_back(exact(190, 6, "QUE036", "QUE036"));
        pos = 196;
        for (const char* q : {"QUE041", "QUE042", "QUE043", "QUE044", "QUE045"})
            f.push_back(exact(pos++, 1, q, q));
        // Each question takes one flag byte, under its code with an F added, and then five answer
        // bytes. The three together run from 201 to 218.
        for (const char* q : {"QUE051", "QUE061", "QUE071"}) {
            f.push_back(exact(pos++, 1, QString::fromLatin1(q) + u'F', q));
            f.push_back(exact(pos, 5, q, q));
            pos += 5;
        }
        f.push_back(exact(219, 1, "QUE081", "QUE081"));
        f.push_back(zeros(220, 3, "QUE082", "QUE082"));
        f.push_back(exact(223, 1, "QUE091", "QUE091"));
        f.push_back(zeros(224, 3, "QUE092", "QUE092"));
        f.push_back(exact(227, 1, "QUE101", "QUE101"));
        pos = 228;
        for (const char* q : {"QUE111", "QUE121", "QUE131", "QUE141"})
            f.push_back(exact(pos++, 1, q, q));
        return cp949::Layout(std::move(f), 231);
    }();
    return layout;
}

// Text that is empty or only blanks is not a number either and throws, so callers settle an empty
// value before they come here.
double decimalOf(const QString& label, const QString& v)
{
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (!ok)
        throw FieldError(label, v, QStringLiteral("숫자가 아닙니다."));
    return d;
}

// The fill of a value missing at a "N on the right" field.
QString nRight(const QString& v, int width)
{
    // An empty value becomes "N" over the whole width, for example eight of them for a missing
    // date.
    return cp949::padRight(v, width, u'N');
}

QString nLeft(const QString& v, int width)
{
    return cp949::padLeft(v, width, u'N');
}

QString replaced(QString v, QChar from, QChar to)
{
    return v.replace(from, to);
}

// A long text on one line of the file: its line breaks as blanks.
QString oneLine(QString v)
{
    // Each break character becomes one blank, so a CR LF pair leaves two blanks and the length of
    // the text does not change.
    return v.replace(u'\r', u' ').replace(u'\n', u' ');
}

// Collects the values of the result record. It holds only a reference to the input, which has to
// outlive it. The section methods share nothing but v and write keys under their own prefixes, so
// the order in which they are called is free.
class Writer {
public:
    explicit Writer(const CancerExamineeInput& in) : in_(in) {}

    // Also filled from outside: cancerExamineeRecords puts the head and closing fields in here
    // before the layout reads it.
    QHash<QString, QString> v;

    // DTLTYP of the code row padded with "N" to 1 byte; "N" when missing or empty.
    QString code(const QString& group, const QString& value) const
    {
        if (value.isEmpty() || !in_.codes)
            return QStringLiteral("N");
        // A row that holds only blanks trims to nothing and is then padded to "N", so it looks the
        // same as a missing one.
        const std::optional<QString> d = in_.codes(group, value);
        return d ? nRight(d->trimmed(), 1) : QStringLiteral("N");
    }
    // Keeps a missing row apart from a blank one, which code() merges into "N". breast() relies on
    // the difference for its criterion.
    std::optional<QString> row(const QString& group, const QString& value) const
    {
        if (!in_.codes)
            return std::nullopt;
        return in_.codes(group, value);
    }
    QString form() const { return in_.exmtyp == u"A" ? QStringLiteral("2") : QStringLiteral("1"); }
    QString y1012(const CancerSection& s, int section) const
    {
        // With withY1012 each section answers from its own MEDTYP, so several may get "1".
        // Otherwise cantp picks at most one section for the whole record.
        if (in_.withY1012)
            return s[("MEDTYP")] == u"Y" ? QStringLiteral("1") : QStringLiteral("0");
        return y1012Section(in_.cantp) == section ? QStringLiteral("1") : QStringLiteral("0");
    }

    // section is the place in cantp, not in the record: stomach 1, breast 2, colorectal 3, liver
    // 4, cervix 5. typedText has to agree with the judgementFields call for the same prefix, since
    // only then is there a JUGETC field to receive the text.
    void judgement(const QString& p, const CancerSection& s, const QString& group, int section, bool typedText)
    {
        const QString jugtyp = s["JUGTYP"];
        v.insert(p + "JUGCODE", code(group, jugtyp));
        v.insert(p + "JUGTP2", s["JUGTP2"] == u"Y" ? QStringLiteral("1") : QStringLiteral("0"));
        if (typedText)
            v.insert(p + "JUGETC", s["JUGETC"]);
        // Without a judgement code the long text is left out, even when the input holds one.
        v.insert(p + "JUGTXT", jugtyp.isEmpty() ? QString() : oneLine(s.text));
        v.insert(p + "JUGDAT", nRight(s["JUGDAT"], 8));
        // JUGDOT decides whether a doctor is written at all; when it is empty, whatever s.doctor
        // holds is ignored.
        const bool doctor = !s["JUGDOT"].isEmpty();
        v.insert(p + "LICENO", doctor ? s.doctor.liceno : QString());
        v.insert(p + "USERNM", doctor ? s.doctor.usernm : QString());
        v.insert(p + "DRESNO", doctor ? s.doctor.resno : QString());
        v.insert(p + "Y1012", y1012(s, section));
    }

    // Three slots of `pieces` values each; a slot left over gets `fill`.
    void fillSlots(const QString& p, const std::vector<QStringList>& filled, const QStringList& fill)
    {
        for (int s = 0; s < 3; ++s) {
            // A filled slot and fill both need as many pieces as slotFields was given widths,
            // because the piece number is part of the key: two for {1, 8}, one for the liver's
            // {1}.
            const QStringList& parts = s < int(filled.size()) ? filled[size_t(s)] : fill;
            for (int k = 0; k < parts.size(); ++k)
                v.insert(QStringLiteral("%1F%2_%3").arg(p).arg(s + 1).arg(k), parts[k]);
        }
    }
    std::vector<QStringList> findingSlots(const std::vector<CancerFinding>& findings, const QString& group,
                                          int flagBytes) const
    {
        std::vector<QStringList> out;
        for (const CancerFinding& f : findings) {
            // The record has room for three slots, so the first three findings in list order are
            // kept and the others dropped.
            if (out.size() == 3)
                break;
            QStringList slot{code(group, f.jugcod)};
            // The liver passes 0 and gets slots made of the code alone.
            if (flagBytes > 0)
                slot << nRight(f.flags, flagBytes);
            out.push_back(slot);
        }
        return out;
    }

    void stomach()
    {
        const CancerSection& s = in_.stomach;
        const std::optional<QString> gcj = row(QStringLiteral("IXR"), QStringLiteral("GCJ"));
        // A missing row and a blank one both fall back to "3".
        v.insert("G_GCJ", gcj && !gcj->trimmed().isEmpty() ? gcj->trimmed() : QStringLiteral("3"));
        fillSlots("G1", findingSlots(s.findings, QStringLiteral("GC1"), 8), {"N", ns(8)});
        // The empty column is caught first because yesFlags would make eight "0" of it, the same
        // as a column without a single Y.
        v.insert("G_CANE11", s["CANE11"].isEmpty() ? ns(8) : yesFlags(s["CANE11"], 8));
        v.insert("G_CANE12", s["CANE12"]);
        v.insert("G_FORM1", form());
        v.insert("G_CANDT1", nRight(s["CANDT1"], 8));
        v.insert("G_CANTP1", cancerClass(s["CANTP1"]));
        fillSlots("G2", findingSlots(s.findings2, QStringLiteral("GC1"), 8), {"N", ns(8)});
        v.insert("G_CANE21", s["CANE21"].isEmpty() ? ns(8) : yesFlags(s["CANE21"], 8));
        v.insert("G_CANE22", s["CANE22"]);
        const QString tp2 = cancerClass(s["CANTP2"]);
        v.insert("G_CANTP2", tp2);
        // The tissue fields count only when G_CANTP2 came out as "1". Otherwise the codes become
        // "N" and the texts empty, even if the columns hold values.
        const bool tissue = tp2 == u"1";
        v.insert("G_TISTYP", tissue ? thirdByte(s["TISTYP"], u'8') : QStringLiteral("N"));
        v.insert("G_TISTP2", tissue ? thirdByte(s["TISTP2"]) : QStringLiteral("N"));
        v.insert("G_TISCA1", tissue ? yesFlags(s["TISCA1"], 11) : ns(11));
        v.insert("G_TISCA2", tissue ? s["TISCA2"] : QString());
        v.insert("G_TISET1", tissue ? yesFlags(s["TISET1"], 8) : ns(8));
        v.insert("G_TISET2", tissue ? s["TISET2"] : QString());
        v.insert("G_FORM2", form());
        v.insert("G_CANDT2", nRight(s["CANDT2"], 8));
        judgement("G_", s, QStringLiteral("GCJ"), 1, true);
    }

    void colorectal()
    {
        const CancerSection& s = in_.colorectal;
        const QString coltyp = s["COLTYP"];
        v.insert("C_COLTYP", nLeft(coltyp, 1));
        v.insert("C_COLTP1", nLeft(s["COLTP1"], 1));
        // Both amounts depend on COLTYP: for any value other than "2" they are six "N", whatever
        // the columns hold.
        const bool measured = coltyp == u"2";
        v.insert("C_COLRL2", measured ? s["COLRL2"] : ns(6));
        // The decimal is added as text: "120" becomes "120.0", and an empty column "0.0".
        v.insert("C_COLRL1", measured ? (s["COLRL1"].isEmpty() ? QStringLiteral("0") : s["COLRL1"]) + ".0" : ns(6));
        v.insert("C_FORM1", form());
        v.insert("C_COLDT1", nRight(s["COLDT1"], 8));
        const std::optional<QString> ccj = row(QStringLiteral("IXR"), QStringLiteral("CCJ"));
        v.insert("C_CCJ", ccj && !ccj->trimmed().isEmpty() ? ccj->trimmed() : QStringLiteral("1"));
        const bool judged = !s["JUGTYP"].isEmpty();
        fillSlots("C1", judged ? findingSlots(s.findings, QStringLiteral("CC1"), 10) : std::vector<QStringList>{},
              {"N", ns(10)});
        v.insert("C_COLSI2", s["COLSI2"]);
        // An empty column gives ten "0" here, unlike the stomach's findings, where it gives "N".
        v.insert("C_COLE21", yesFlags(s["COLE21"], 10));
        v.insert("C_COLE22", s["COLE22"]);
        v.insert("C_FORM2", form());
        v.insert("C_COLDT2", nRight(s["COLDT2"], 8));
        const QString tp2 = cancerClass(s["COLTP2"]);
        v.insert("C_COLTP2", tp2);
        // The conditions nest: second needs a judgement and a COLTP2 of "1", and tissue below
        // needs second and a COLTP3 of "1". A missing judgement therefore clears the C2 slots and
        // the tissue fields together, while the COLE21 and COLE22 values above are still written.
        const bool second = tp2 == u"1" && judged;
        fillSlots("C2", second ? findingSlots(s.findings2, QStringLiteral("CC1"), 10) : std::vector<QStringList>{},
              {"N", ns(10)});
        v.insert("C_COLSI3", second ? s["COLSI3"] : ns(3));
        v.insert("C_COLST3", second ? cancerClass(s["COLST3"]) : QStringLiteral("N"));
        v.insert("C_COLE31", second ? yesFlags(s["COLE31"], 10) : ns(10));
        v.insert("C_COLE32", second ? s["COLE32"] : QString());
        const QString tp3 = second ? cancerClass(s["COLTP3"]) : QStringLiteral("N");
        v.insert("C_COLTP3", tp3);
        const bool tissue = second && tp3 == u"1";
        v.insert("C_COLTP4", tissue ? thirdByte(s["COLTP4"], u'7') : QStringLiteral("N"));
        v.insert("C_COLTP5", tissue ? thirdByte(s["COLTP5"]) : QStringLiteral("N"));
        v.insert("C_COLE41", tissue ? yesFlags(s["COLE41"], 11) : ns(11));
        v.insert("C_COLE42", tissue ? s["COLE42"] : QString());
        v.insert("C_COLE51", tissue ? yesFlags(s["COLE51"], 5) : ns(5));
        v.insert("C_COLE52", tissue ? s["COLE52"] : QString());
        v.insert("C_FORM3", tissue ? form() : QStringLiteral("N"));
        v.insert("C_COLDT3", tissue ? nRight(s["COLDT3"], 8) : ns(8));
        judgement("C_", s, QStringLiteral("CCJ"), 3, true);
    }

    void liver()
    {
        const CancerSection& s = in_.liver;
        v.insert("H_HCCALT", s["HCCALT"]);
        v.insert("H_HBSTYP", cancerClass(s["HBSTYP"]));
        v.insert("H_HBSTP2", cancerClass(s["HBSTP2"]));
        v.insert("H_HBS", hbsClass(s["HCCALT"], s["HBSRLT"]));
        v.insert("H_HCVTYP", cancerClass(s["HCVTYP"]));
        v.insert("H_HCVTP2", cancerClass(s["HCVTP2"]));
        // Worked out once, so that the value written and the class beside it rest on the same
        // text. An empty result in an existing liver row is written as "0.0" and gets class "1".
        const QString hcv = hcvValue(s["HCVRLT"], s.present);
        v.insert("H_HCVRLT", hcv);
        v.insert("H_HCVRL2", s["HCVRL2"]);
        v.insert("H_HCV", hcvClass(hcv, s.present));
        const bool judged = !s["JUGTYP"].isEmpty();
        fillSlots("H1", judged ? findingSlots(s.findings, QStringLiteral("HC1"), 0) : std::vector<QStringList>{}, {"N"});
        v.insert("H_HCCTYP", yesFlags(s["HCCTYP"], 3));
        v.insert("H_HCCTP2", nLeft(s["HCCTP2"], 1));
        v.insert("H_LESION", judged ? nRight(s.lesionFlags, 8) : ns(8));
        v.insert("H_HCCT22", nLeft(s["HCCT22"], 1));
        // The letters become digits in place: "YNYNN" gives "10100".
        v.insert("H_HCCTP3", replaced(replaced(s["HCCTP3"], u'Y', u'1'), u'N', u'0'));
        v.insert("H_HCCTX3", s["HCCTX3"]);
        v.insert("H_AFPTYP", cancerClass(s["AFPTYP"]));
        v.insert("H_AFPTP2", cancerClass(s["AFPTP2"]));
        // Only the exact text "0" gets a decimal; an empty column stays empty and is left to the
        // layout.
        v.insert("H_AFPRLT", s["AFPRLT"] == u"0" ? QStringLiteral("0.0") : s["AFPRLT"]);
        v.insert("H_AFPRL2", cancerClass(s["AFPRL2"]));
        v.insert("H_AFPRL3", s["AFPRL3"]);
        v.insert("H_FORM", form());
        // HCCDT2 wins when both dates are there; HCCDT1 is used only when it is empty.
        v.insert("H_HCCDT", nRight(s["HCCDT2"].isEmpty() ? s["HCCDT1"] : s["HCCDT2"], 8));
        judgement("H_", s, QStringLiteral("HCJ"), 4, true);
    }

    void breast()
    {
        const CancerSection& s = in_.breast;
        v.insert("M_MAMTYP", cancerClass(s["MAMTYP"]));
        const std::optional<QString> maj = row(QStringLiteral("IXR"), QStringLiteral("MAJ"));
        // Only a missing row gives "1". A blank row is padded to "N", whereas the stomach and
        // colorectal criteria treat both cases alike.
        v.insert("M_MAJ", !maj ? QStringLiteral("1") : nRight(maj->trimmed(), 1));
        std::vector<QStringList> filled;
        QString c99;
        for (const CancerFinding& f : s.findings) {
            if (filled.size() == 3)
                break;
            const std::optional<QString> ma1 = row(QStringLiteral("MA1"), f.jugcod);
            // A finding whose code has no MA1 row becomes "00" and a row of "3" becomes "03",
            // while an unused slot gets "NN" from the fill below.
            QStringList slot{cp949::padLeft(ma1 ? ma1->trimmed() : QString(), 2, u'0')};
            // A site name goes out only together with its flags. When the flags are empty, their
            // seven bytes are "N" and the name is dropped.
            slot << (f.flags.isEmpty() ? ns(7) : nRight(f.flags, 7)) << (f.flags.isEmpty() ? QString() : f.lesnme);
            slot << (f.flags2.isEmpty() ? ns(7) : nRight(f.flags2, 7)) << (f.flags2.isEmpty() ? QString() : f.lesnme2);
            filled.push_back(slot);
            // The loop ends after three slots, so a C99 further down the list is not seen. If
            // several are among the first three, the last one gives the name.
            if (f.jugcod == u"C99")
                c99 = f.jugnme;
        }
        fillSlots("M", filled, {"NN", ns(7), QString(), ns(7), QString()});
        v.insert("M_C99", c99);
        v.insert("M_FORM", form());
        v.insert("M_MAMDAT", nRight(s["MAMDAT"], 8));
        judgement("M_", s, QStringLiteral("MAJ"), 2, false);
    }

    void cervix()
    {
        const CancerSection& s = in_.cervix;
        v.insert("U_UCTYP1", cancerClass(s["UCTYP1"]));
        v.insert("U_UCTYP2", cancerClass(s["UCTYP2"]));
        v.insert("U_UCJUG1", code(QStringLiteral("UC1"), s["UCJUG1"]));
        v.insert("U_UCJUG2", code(QStringLiteral("UC2"), s["UCJUG2"]));
        // UCTXT2 is a one-byte class in spite of its name, so it goes through cancerClass, while
        // UCTXT1, UCTXT3 and UCTXT4 are passed on as text.
        v.insert("U_UCTXT2", cancerClass(s["UCTXT2"]));
        v.insert("U_UCJUG3", code(QStringLiteral("UC3"), s["UCJUG3"]));
        v.insert("U_UCTXT3", s["UCTXT3"]);
        v.insert("U_UCTXT1", s["UCTXT1"]);
        v.insert("U_UCJUG4", code(QStringLiteral("UC4"), s["UCJUG4"]));
        v.insert("U_UCTXT4", s["UCTXT4"]);
        v.insert("U_FORM", form());
        v.insert("U_UCDAT1", nRight(s["UCDAT1"], 8));
        judgement("U_", s, QStringLiteral("UCJ"), 5, true);
    }

private:
    const CancerExamineeInput& in_;
};

}  // namespace cancerrec

// A 0 counts as no answer: "0" and an empty column both give "N", and "2" stays "2". The column is
// copied first because remove() changes the string it is called on.
QString cancerClass(const QString& column)
{
    return cp949::padLeft(QString(column).remove(u'0'), 1, u'N');
}

// The result has exactly k characters: a short column is filled up with "0" and a longer one cut
// off. "YNY" with k = 5 gives "10100".
QString yesFlags(const QString& column, int k)
{
    QString out;
    for (int i = 0; i < k; ++i)
        out += i < column.size() && column[i] == u'Y' ? u'1' : u'0';
    return out;
}

// A "3" anywhere beats a "2", because the whole list is searched for "3" first: with "2" in place
// 1 and "3" in place 3 the result is 3. value() gives an empty string past the end, so a short
// list does no harm. The 0 at the end matches no section, and all of them then get "0".
int y1012Section(const QStringList& cantp)
{
    for (const char* wanted : {"3", "2"})
        for (int i = 0; i < 5; ++i)
            if (cantp.value(i).trimmed() == QLatin1String(wanted))
                return i + 1;
    return 0;
}

// medicalAid counts only when there is a health centre; without one an ordered examination is "1"
// either way.
QString claimClassDigit(bool ordered, const QString& healthCentre, bool medicalAid)
{
    if (!ordered)
        return QStringLiteral("0");
    if (healthCentre.isEmpty())
        return QStringLiteral("1");
    return medicalAid ? QStringLiteral("3") : QStringLiteral("2");
}

// The place is counted in CP949 bytes, not characters, and a value under three bytes gives "N".
// Only a "9" is exchanged: with nine as 8, "A09" gives "8" and "A02" gives "2".
QString thirdByte(const QString& v, QChar nine)
{
    if (cp949::byteLength(v) < 3)
        return QStringLiteral("N");
    QString b = cp949::midBytes(v, 3, 1);
    return b == u"9" ? QString(nine) : b;
}

// The hepatitis value is judged before ALT: 9.5 gives "3" at any ALT, 9 gives "2" with an ALT of
// 46 and "1" with 45. An empty ALT counts as 0, but one that is not a number throws even when the
// hepatitis value alone would decide.
QString hbsClass(const QString& hccalt, const QString& hbsrlt)
{
    if (hbsrlt.isEmpty())
        return QStringLiteral("N");
    const double a = hccalt.isEmpty() ? 0 : cancerrec::decimalOf(QStringLiteral("ALT"), hccalt);
    const double b = cancerrec::decimalOf(QStringLiteral("B형간염 수치"), hbsrlt);
    if (b > 9)
        return QStringLiteral("3");
    return a > 45 ? QStringLiteral("2") : QStringLiteral("1");
}

// With a liver row the result is not empty, since an empty column becomes "0.0"; hcvClass depends
// on that when it parses the text.
QString hcvValue(const QString& hcvrlt, bool liverRow)
{
    if (!liverRow)
        return {};
    return hcvrlt.isEmpty() || hcvrlt == u"0" ? QStringLiteral("0.0") : hcvrlt;
}

// The limit itself is still "1": 0.9 gives "1" and 1.0 gives "3".
QString hcvClass(const QString& value, bool liverRow)
{
    if (!liverRow)
        return QStringLiteral("N");
    return cancerrec::decimalOf(QStringLiteral("C형간염 수치"), value) > 0.9 ? QStringLiteral("3") : QStringLiteral("1");
}

// A leading "0" voids the whole answer, whatever follows it. Otherwise each letter becomes a
// digit, so "NYNNNN" gives "121111".
QString familyAnswer(const QString& v)
{
    if (v.startsWith(u'0'))
        return cancerrec::ns(6);
    return cancerrec::replaced(cancerrec::replaced(v, u'N', u'1'), u'Y', u'2');
}

// "1" needs exactly five characters, each 0 or 2: "02020" gives "1". One other character, as in
// "01000", or a different length gives "2", and so does an empty answer.
QString screeningFlag(const QString& v)
{
    const bool none = v.size() == 5 && std::all_of(v.begin(), v.end(), [](QChar c) { return c == u'0' || c == u'2'; });
    return none ? QStringLiteral("1") : QStringLiteral("2");
}

// Each character is exchanged once, in a single pass. Two replacements in a row would turn a 1
// into 2 and then that 2 into 1. "01020" gives "12111", and characters other than 0, 1 and 2 stay
// as they are.
QString screeningAnswer(const QString& v)
{
    QString out = v;
    for (QChar& c : out)
        c = c == u'1' ? u'2' : (c == u'0' || c == u'2') ? u'1' : c;
    return out;
}

// Only the first five characters are searched: "NNYNN" gives "3". No Y at all gives "1", the same
// as a Y in first place.
QString firstYesPlace(const QString& v)
{
    const int at = v.left(5).indexOf(u'Y');
    return at < 0 ? QStringLiteral("1") : QString::number(at + 1);
}

CancerExamineeRecords cancerExamineeRecords(const CancerExamineeInput& in)
{
    using cancerrec::nRight;
    cancerrec::Writer w(in);
    QHash<QString, QString>& v = w.v;
    v.insert("YEAR", in.head.businessYear);
    v.insert("RESNO", in.head.resno);
    v.insert("INSUNO", cardNumber(in.head.insuno));
    QString classes;
    // The digits follow the order of the sections in the record, in the numbering that
    // Writer::judgement uses: stomach, colorectal, liver, breast, cervix. With types 1 and 2
    // ordered and no health centre the result is "10010".
    for (QChar t : QStringLiteral("13425"))
        classes += claimClassDigit(in.orderTypes.contains(t), in.healthCentre, in.medicalAid);
    v.insert("CLASSES", classes);
    v.insert("CENTRE", in.healthCentre);
    w.stomach();
    w.colorectal();
    w.liver();
    w.breast();
    w.cervix();
    // The notice date is not read from the input but derived from the judgement date with an
    // offset of 7 days.
    v.insert("NOTICE", daysAfter(QStringLiteral("판정일자"), in.jugdat, 7));
    v.insert("AGRTYP", in.agrtyp == u"Y" ? QStringLiteral("1") : QStringLiteral("0"));
    v.insert("ORDDAT", nRight(in.orddat, 8));
    const QString result = cancerrec::resultLayout().write(v);

    CancerExamineeRecords out;
    // The cuts are 1910, 1587 and 703 bytes long and fall between fields: byte 1911 begins the
    // liver's long text and byte 3498 the cervix's. If a field before them changes its width,
    // these numbers have to follow.
    out.result1 = cp949::midBytes(result, 1, 1910);
    out.result3 = cp949::midBytes(result, 1911, 1587);
    out.result4 = cp949::midBytes(result, 3498);
    // Without a questionnaire, answers keeps its default value and the layout for it is not used.
    if (!in.questionnaire)
        return out;

    QHash<QString, QString> a;
    auto q = [&](const char* key) { return in.answers.value(QLatin1String(key)); };
    a.insert("YEAR", in.head.businessYear);
    a.insert("RESNO", in.head.resno);
    a.insert("INSUNO", cardNumber(in.head.insuno));
    // The number is taken by value because remove() edits the string in place; the input stays
    // unchanged.
    const auto phone = [](QString t) { return phoneField(t.remove(u'-').remove(u')')); };
    a.insert("TELNO1", phone(in.telno1));
    a.insert("TELNO2", phone(in.telno2));
    a.insert("EMAIL", in.email);
    // What a "0" turns into depends on the question: "2" here, "1" for QUE021 and for QUE041 to
    // QUE045, and "N" for QUE081 and the others in its loop.
    a.insert("QUE011", nRight(cancerrec::replaced(q("QUE011"), u'0', u'2'), 1));
    a.insert("QUE012", q("QUE012"));
    a.insert("QUE021", nRight(cancerrec::replaced(q("QUE021"), u'0', u'1'), 1));
    a.insert("QUE022", q("QUE022"));
    // The order of this list does not matter, since the layout finds the answers by key. An empty
    // answer is passed on empty and becomes "N" over the width there.
    for (const char* k : {"QUE031", "QUE032", "QUE033", "QUE034", "QUE035", "QUE036"})
        a.insert(k, q(k).isEmpty() ? QString() : familyAnswer(q(k)));
    a.insert("QUE030", q("QUE030"));
    for (const char* k : {"QUE041", "QUE042", "QUE043", "QUE044", "QUE045"})
        a.insert(k, cancerrec::replaced(q(k), u'0', u'1'));
    for (const char* k : {"QUE051", "QUE061", "QUE071"}) {
        a.insert(QString::fromLatin1(k) + u'F', screeningFlag(q(k)));
        a.insert(k, screeningAnswer(q(k)));
    }
    for (const char* k : {"QUE081", "QUE091", "QUE111", "QUE121", "QUE131", "QUE141"})
        a.insert(k, nRight(cancerrec::replaced(q(k), u'0', u'N'), 1));
    a.insert("QUE082", q("QUE082"));
    a.insert("QUE092", q("QUE092"));
    a.insert("QUE101", firstYesPlace(q("QUE101")));
    out.answers = cancerrec::answersLayout().write(a);
    return out;
}

}  // namespace insclaim
