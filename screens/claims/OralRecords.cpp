/*
 * Builds the fixed-width oral checkup records: header "1" and questionnaire "4" of 500 bytes,
 * result "2" of 491. Each record has a layout that sets positions and padding, and a writer that
 * recodes the input into a map under the layout's keys and hands it over. A key therefore has to
 * be spelled the same in both places. The two examinee records share their first 29 bytes and read
 * the same input. Positions count from 1, and each layout runs without a gap up to its closing
 * "E".
 */
#include "screens/claims/OralRecords.h"

#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"

namespace insclaim {

namespace {

using cp949::Field;
using cp949::Missing;
using cp949::Pad;

// Header positions; COUNT and AMOUNT cover the whole unit line, followed by two count and amount
// pairs from byte 56.
const cp949::Layout& oralHeaderLayout()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        // The key doubles as the item label, and a missing figure is padded.
        auto n = [&](int pos, int width, const QString& key) {
            f.push_back(Field::number(pos, width, key, key, Missing::Padded));
        };
        f.push_back(Field::fixed(1, "1"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 8, "HOS", QStringLiteral("요양기관기호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::fixed(14, "06T"));
        f.push_back(Field::code(17, 8, "URQNUM", QStringLiteral("청구단위번호"), Pad::Exact));
        f.push_back(Field::blanks(25, 8));
        n(33, 4, "COUNT");
        n(37, 10, "AMOUNT");
        f.push_back(Field::code(47, 8, "REQDAT", QStringLiteral("청구일자"), Pad::Exact));
        f.push_back(Field::fixed(55, "2"));
        n(56, 4, "CNT101");
        n(60, 9, "AMT101");
        n(69, 4, "CNT102");
        n(73, 9, "AMT102");
        f.push_back(Field::blanks(82, 418));
        f.push_back(Field::fixed(500, "E"));
        return cp949::Layout(std::move(f), 500);
    }();
    return layout;
}

// "구강문진 6번" for QUE061, "구강문진 16-2번" for QUE162.
QString oralLabel(const QString& what, const char* key)
{
    // Digits 4 and 5 of the key are the question, where toInt drops the leading zero; digit 6 is
    // the part, shown only when it is not "1".
    const QString k = QLatin1String(key);
    const QString n = QString::number(k.mid(3, 2).toInt());
    return what + u' ' + (k.mid(5, 1) == u"1" ? n : n + u'-' + k.mid(5, 1)) + QStringLiteral("번");
}

// Fills bytes 1 to 29, so the fields a caller adds start at 30. The keys are those oralHeadValues
// sets; change the two together.
void oralHead(std::vector<Field>& f, const QString& type)
{
    f.push_back(Field::fixed(1, type));
    f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
    f.push_back(Field::code(6, 13, "RESNO", QStringLiteral("주민등록번호"), Pad::Exact));
    f.push_back(Field::code(19, 11, "INSUNO", QStringLiteral("보험증번호"), Pad::BlankLeft, Missing::Padded));
}

void oralHeadValues(QHash<QString, QString>& v, const RecordHead& h)
{
    v.insert("YEAR", h.businessYear);
    v.insert("RESNO", h.resno);
    // The field has 11 bytes, so the number goes in without its "-".
    v.insert("INSUNO", cardNumber(h.insuno));
}

const cp949::Layout& oralResultLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        oralHead(f, "2");
        f.push_back(Field::code(30, 11, "BLOCK", QStringLiteral("치아상태"), Pad::Exact));
        // Six two-digit numbers fill bytes 41 to 52; another key here would run into the blanks at
        // 53.
        int pos = 41;
        for (const char* k : {"QUE221", "QUE231", "QUE241", "QUE251", "QUE261", "QUE271"}) {
            f.push_back(Field::number(pos, 2, QLatin1String(k), oralLabel(QStringLiteral("구강검사"), k)));
            pos += 2;
        }
        f.push_back(Field::blanks(53, 150));
        // The dentist's ten opinion flags (QUE311), one byte each.
        f.push_back(Field::code(203, 10, "QUE311", oralLabel(QStringLiteral("구강검사"), "QUE311"), Pad::Exact));
        f.push_back(Field::blanks(213, 181));
        f.push_back(Field::code(394, 8, "ORDDAT", QStringLiteral("검진일자"), Pad::Exact));
        f.push_back(Field::code(402, 1, "EXMTYP", QStringLiteral("검진형태"), Pad::Exact));
        Field lic = Field::code(403, 10, "LICENO", QStringLiteral("면허번호"));
        // Field::code takes the missing rule after the padding, so setting it on the field leaves
        // the default padding as it is.
        lic.missing = Missing::Padded;
        f.push_back(lic);
        f.push_back(Field::text(413, 12, "USERNM", QStringLiteral("검진치과의사")));
        Field res = Field::code(425, 13, "DOCRES", QStringLiteral("검진치과의사 주민등록번호"));
        res.missing = Missing::Padded;
        f.push_back(res);
        f.push_back(Field::code(438, 1, "AGRTYP", QStringLiteral("동의여부"), Pad::Exact));
        // The same key as at byte 394: one map entry fills both dates.
        f.push_back(Field::code(439, 8, "ORDDAT", QStringLiteral("검진일자"), Pad::Exact));
        f.push_back(Field::blanks(447, 44));
        f.push_back(Field::fixed(491, "E"));
        return cp949::Layout(std::move(f), 491);
    }();
    return layout;
}

// The order is the byte order, from 101 for QUE061 to 114 for QUE162, which comes last and not
// after QUE151. The layout and the record writer both loop over this list; a 15th key would
// overlap the blanks at 115.
const char* const kOralAnswerKeys[] = {"QUE061", "QUE071", "QUE081", "QUE091", "QUE101", "QUE111", "QUE121",
                                       "QUE131", "QUE141", "QUE151", "QUE171", "QUE181", "QUE191", "QUE162"};

const cp949::Layout& oralQuestionnaireLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        oralHead(f, "4");
        f.push_back(Field::code(30, 12, "TELNO1", QStringLiteral("전화번호"), Pad::Exact));
        f.push_back(Field::code(42, 12, "TELNO2", QStringLiteral("휴대전화"), Pad::Exact));
        f.push_back(Field::text(54, 40, "EMAIL", QStringLiteral("전자우편")));
        f.push_back(Field::fixed(94, "1"));
        int pos = 95;
        for (const char* k : {"QUE011", "QUE021", "QUE031", "QUE041"})
            f.push_back(Field::code(pos++, 1, QLatin1String(k), oralLabel(QStringLiteral("구강문진"), k),
                                    Pad::Exact));
        f.push_back(Field::number(99, 2, "QUE051", oralLabel(QStringLiteral("구강문진"), "QUE051"), Missing::Padded));
        pos = 101;
        for (const char* k : kOralAnswerKeys)
            f.push_back(Field::code(pos++, 1, QLatin1String(k), oralLabel(QStringLiteral("구강문진"), k),
                                    Pad::Exact));
        f.push_back(Field::blanks(115, 385));
        f.push_back(Field::fixed(500, "E"));
        return cp949::Layout(std::move(f), 500);
    }();
    return layout;
}

// Replaces each "0" in a copy, so "10" becomes "1N"; use it for one-byte codes, not for numbers.
// Empty stays empty.
QString zeroAsN(const QString& s)
{
    return QString(s).replace(u'0', u'N');
}

}  // namespace

QString oralHeaderRecord(const OralHeaderInput& in)
{
    return oralHeaderLayout().write({{"YEAR", in.businessYear},
                                     {"HOS", in.institution},
                                     {"URQNUM", in.urqnum},
                                     {"COUNT", in.count.trimmed()},
                                     {"AMOUNT", in.amount.trimmed()},
                                     {"REQDAT", in.claimDate},
                                     {"CNT101", in.cnt101.trimmed()},
                                     {"AMT101", in.amt101.trimmed()},
                                     {"CNT102", in.cnt102.trimmed()},
                                     {"AMT102", in.amt102.trimmed()}});
}

// Rearranges the finding digits for the record: "0" becomes "N", a short text is filled with "1",
// the sixth digit is recoded and the eleventh moves ahead of the eighth. "11111213045" becomes
// "11111213N45" and leaves as "111113153N4".
QString oralFindingBlock(const QString& que211)
{
    const QString t = cp949::padRight(zeroAsN(que211), 11, u'1');
    if (cp949::byteLength(t) != 11)
        throw cp949::FieldError(QStringLiteral("치아상태"), que211, QStringLiteral("11바이트 자리에 맞지 않습니다."));
    const QChar t6 = t[5];
    // "2" and "3" trade places, "1" stays, and anything else, a former "0" included, gives "N".
    const QChar six = t6 == u'1' ? u'1' : t6 == u'2' ? u'3' : t6 == u'3' ? u'2' : u'N';
    return t.left(5) + six + t[6] + t[10] + t.mid(7, 3);
}

QString oralResultRecord(const OralInput& in)
{
    // An answer that is not in the map reads as empty, the same as one stored empty.
    auto a = [&](const char* k) { return in.answers.value(QLatin1String(k)); };
    QHash<QString, QString> v;
    oralHeadValues(v, in.head);
    // Without an examination the block is eleven "N" and QUE211 is not read.
    v.insert("BLOCK", in.examination ? oralFindingBlock(a("QUE211")) : QString(11, u'N'));
    for (const char* k : {"QUE221", "QUE231", "QUE241", "QUE251", "QUE261", "QUE271"})
        v.insert(QLatin1String(k), a(k));
    // Each flag ticked "1", not ticked "0"; the flags a shorter row lacks are not ticked.
    QString q311 = a("QUE311");
    q311.replace(u'Y', u'1').replace(u'N', u'0');
    // "YNY" becomes "1010000000". An empty answer is not padded, so it reaches the layout as
    // missing and not as ten flags that are not ticked.
    if (!q311.isEmpty())
        q311 = cp949::padRight(q311, 10, u'0');
    v.insert("QUE311", q311);
    v.insert("ORDDAT", in.orddat);
    // Anything but "A", empty included, counts as "1", so this byte always has a value; AGRTYP
    // below does the same with "Y" and "0".
    v.insert("EXMTYP", in.exmtyp == u"A" ? QStringLiteral("2") : QStringLiteral("1"));
    v.insert("LICENO", in.liceno);
    v.insert("USERNM", in.usernm);
    v.insert("DOCRES", in.dentistResno);
    v.insert("AGRTYP", in.agrtyp == u"Y" ? QStringLiteral("1") : QStringLiteral("0"));
    return oralResultLayout().write(v);
}

QString oralQuestionnaireRecord(const OralInput& in)
{
    auto a = [&](const char* k) { return in.answers.value(QLatin1String(k)); };
    QHash<QString, QString> v;
    oralHeadValues(v, in.head);
    // phoneField turns an empty number into twelve "0", which fills the exact 12-byte field.
    v.insert("TELNO1", phoneField(in.telno1));
    v.insert("TELNO2", phoneField(in.telno2));
    v.insert("EMAIL", in.email);
    for (const char* k : {"QUE011", "QUE021", "QUE031", "QUE041"})
        v.insert(QLatin1String(k), zeroAsN(a(k)));
    // A two-digit number, so it skips zeroAsN, which would make "20" into "2N".
    v.insert("QUE051", a("QUE051"));
    for (const char* k : kOralAnswerKeys)
        v.insert(QLatin1String(k), zeroAsN(a(k)));
    return oralQuestionnaireLayout().write(v);
}

}  // namespace insclaim
