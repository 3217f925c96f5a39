/*
 * Builds the transmission file's text and writes it to disk. Each row type's function turns its
 * fields into a list of values whose order must match an element table, and one routine then
 * writes the table and the values together, trimming, padding and escaping. That routine runs in
 * two passes over the same pieces, one measuring and one writing, so a change to what an element
 * writes must be made in both. The element tables are built once, on first use, and are only read
 * afterwards. The finished sections become lines, which are encoded only when they are written to
 * the file.
 */
#include "screens/claims/TransmissionXml.h"
#include "platform/text/Cp949.h"
#include "screens/claims/TransmissionRules.h"
#include "records/master/Counters.h"

#include <QFile>
#include <QMutex>
#include <deque>

namespace trx {

namespace {

// The text with "&" as "&amp;" and "<" as "&lt;", appended.
void appendEscaped(QString& out, QStringView text)
{
    // Start of the stretch not yet copied; unchanged characters are appended in runs, not one at a
    // time.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only these two characters are replaced; the greater-than sign and quotes pass through
        // unchanged.
        if (c != u'&' && c != u'<')
            continue;
        out += text.sliced(from, i - from);
        out += c == u'&' ? QLatin1String("&amp;") : QLatin1String("&lt;");
        // Skips the replaced character, so the next run starts right after it.
        from = i + 1;
    }
    // The tail after the last replacement, or the whole text when nothing was replaced.
    out += text.sliced(from);
}

// An element's text as written: trimmed, without hyphens where asked, with the
// pads its width leaves and the characters its escaping adds.
struct XmlPiece {
    // A view, not a copy: it points into the caller's value or into the element's kept string, and
    // both must stay unchanged until the element is written.
    QStringView text;
    // Counts of characters to add beyond the text itself; the measuring pass and the writing pass
    // both rely on them.
    qsizetype missing = 0, escapes = 0;
};

// Works out what one element will write without writing it. The kept string is touched only when
// hyphens have to go; otherwise the piece looks straight into the value, so the value must not be
// a temporary that ends before writing.
XmlPiece xmlPiece(const XmlElement& e, const QString& value, QString& kept)
{
    XmlPiece p;
    p.text = QStringView(value).trimmed();
    // Hyphens are removed before the width is measured, so the pads make up for them: 123-45-67890
    // becomes 10 characters and gets one blank at width 11.
    if (e.withoutHyphen && p.text.contains(u'-')) {
        kept = p.text.toString();
        kept.remove(QLatin1Char('-'));
        p.text = kept;
    }
    // The pads are one byte each.
    if (e.pad != Pad::None)
        p.missing = qMax<qsizetype>(0, e.width - cp949::byteLength(p.text));
    // Counts the growth by escaping: an ampersand turns from one character into five, a less-than
    // sign into four. The pads are worked out from the unescaped text, so A&B at width 5 still
    // gets two blanks although its escaped form is seven characters long.
    for (const QChar c : p.text)
        if (c == u'&')
            p.escapes += 4;
        else if (c == u'<')
            p.escapes += 3;
    return p;
}

// Writes the element at `at`, which has room for it; returns the end.
char16_t* writeXml(char16_t* at, const XmlElement& e, const XmlPiece& p)
{
    // The name is written twice, in the opening and the closing tag, which is why the measuring
    // pass counts its length double.
    const auto name = [&] {
        for (const char* c = e.name; *c; ++c)
            *at++ = char16_t(uchar(*c));
    };
    // Relies on the count from the measuring pass, which is zero for an unpadded element or a text
    // at or over its width. A Hangul syllable takes two bytes in code page 949, so three of them
    // at width 10 leave four pads, not seven.
    const auto pads = [&](char16_t pad) {
        std::fill_n(at, p.missing, pad);
        at += p.missing;
    };
    *at++ = u'<';
    name();
    *at++ = u'>';
    // Front pads go inside the tag before the text: 12 at width 5 becomes 00012 with zeros. An
    // empty value becomes all zeros or all blanks, never an empty element.
    if (e.pad == Pad::LeftZero || e.pad == Pad::LeftBlank)
        pads(e.pad == Pad::LeftZero ? u'0' : u' ');
    // With nothing to escape, the text is copied in one block; the loop below is needed only for
    // texts holding one of the two characters.
    if (p.escapes == 0) {
        std::copy_n(p.text.utf16(), p.text.size(), at);
        at += p.text.size();
    } else {
        for (const QChar c : p.text) {
            const char* entity = c == u'&' ? "&amp;" : c == u'<' ? "&lt;" : nullptr;
            if (!entity) {
                *at++ = c.unicode();
                continue;
            }
            for (; *entity; ++entity)
                *at++ = char16_t(*entity);
        }
    }
    if (e.pad == Pad::Right)
        pads(u' ');
    *at++ = u'<';
    *at++ = u'/';
    name();
    *at++ = u'>';
    return at;
}

// The elements appended to `out`: measured first, then written into room made once.
void appendXmlSection(QString& out, const std::vector<XmlElement>& table, const QStringList& values)
{
    // Kept between calls to spare allocations, and one per thread because sections are written on
    // several threads at once. The views left in it after a call point to values that may be gone;
    // every slot in use is filled again before it is read.
    thread_local std::vector<XmlPiece> pieces;
    thread_local std::vector<QString> kept;
    pieces.resize(table.size());
    // One string per element, since the stripped texts of all elements must survive until the
    // writing pass.
    kept.resize(table.size());
    qsizetype room = 0;
    // A named object rather than a temporary, so that the choice below yields a reference and the
    // value is not copied.
    static const QString none;
    for (size_t i = 0; i < table.size(); ++i) {
        const XmlElement& e = table[i];
        // A source outside the list counts as an empty value, so a short list raises no error: the
        // element is still written, with its pads.
        pieces[i] = xmlPiece(e, e.source >= 0 && e.source < values.size() ? values.at(e.source) : none, kept[i]);
        // The 5 stands for the brackets and the slash of both tags. This sum must equal exactly
        // what writeXml writes: too small and it writes past the end, too large and unset
        // characters stay in the text.
        room += 2 * qsizetype(qstrlen(e.name)) + 5 + pieces[i].text.size() + pieces[i].missing + pieces[i].escapes;
    }
    const qsizetype start = out.size();
    // Growing to at least double the capacity keeps many small appends from copying the whole text
    // each time.
    if (out.capacity() < start + room)  // a visit's sections are appended one after another
        out.reserve(qMax(start + room, 2 * out.capacity()));
    // The size is set before the pointer is taken, because resizing may move the buffer.
    out.resize(start + room);
    char16_t* at = reinterpret_cast<char16_t*>(out.data()) + start;
    for (size_t i = 0; i < table.size(); ++i)
        at = writeXml(at, table[i], pieces[i]);
}

// XmlText appended to `out`.
void appendXmlText(QString& out, const XmlElement& e, const QString& value)
{
    // The list holds a single value, so the element's own source, such as 9 for COM_NAME, has to
    // become 0 or it would find nothing.
    XmlElement one = e;
    one.source = 0;
    appendXmlSection(out, {one}, {value});
}

}  // namespace

QString XmlEscaped(const QString& text)
{
    // Text without either character is returned as it is, with no new string built.
    if (!text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('<')))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    appendEscaped(out, text);
    return out;
}

QString XmlText(const XmlElement& e, const QString& value)
{
    QString out;
    appendXmlText(out, e, value);
    return out;
}

QString XmlSection(const std::vector<XmlElement>& table, const QStringList& values)
{
    QString out;
    appendXmlSection(out, table, values);
    return out;
}

const std::vector<XmlElement>& WorkplaceElements()
{
    // Sources are cell columns and start at 1, so cell 0 of the row is not written. A width of 0
    // goes with no padding and is not used. Numbers are padded on the left and texts on the right.
    static const std::vector<XmlElement> table = {
        {.name = "COM_YEAR", .source = 1, .width = 0, .pad = Pad::None},
        {.name = "COM_HOS_CODE", .source = 2, .width = 0, .pad = Pad::None},
        {.name = "COM_SANJE_NUM", .source = 3, .width = 11, .pad = Pad::Right, .withoutHyphen = true},
        {.name = "COM_ENROLL_NUM", .source = 4, .width = 11, .pad = Pad::Right, .withoutHyphen = true},
        {.name = "COM_SEQ", .source = 5, .width = 2, .pad = Pad::LeftZero},
        {.name = "COM_UPJ_CODE", .source = 6, .width = 5, .pad = Pad::Right},
        {.name = "COM_NOD_CODE", .source = 7, .width = 4, .pad = Pad::Right},
        {.name = "COM_JIDO", .source = 8, .width = 2, .pad = Pad::Right},
        {.name = "COM_NAME", .source = 9, .width = 50, .pad = Pad::Right},
        {.name = "COM_CEO", .source = 10, .width = 10, .pad = Pad::Right},
        {.name = "COM_ZIP", .source = 11, .width = 6, .pad = Pad::Right, .withoutHyphen = true},
        {.name = "COM_ADDRESS", .source = 12, .width = 60, .pad = Pad::Right},
        {.name = "COM_TEL", .source = 13, .width = 15, .pad = Pad::Right},
        {.name = "COM_FAX", .source = 14, .width = 15, .pad = Pad::Right},
        {.name = "COM_SIZE", .source = 15, .width = 1, .pad = Pad::Right},
        {.name = "COM_START_DATE", .source = 16, .width = 8, .pad = Pad::Right},
        {.name = "COM_TOT_M", .source = 17, .width = 12, .pad = Pad::LeftBlank},
        {.name = "COM_TOT_F", .source = 18, .width = 12, .pad = Pad::LeftBlank},
        {.name = "COM_PRO_CODE1", .source = 19, .width = 8, .pad = Pad::Right},
        {.name = "COM_PRO_CODE2", .source = 20, .width = 8, .pad = Pad::Right},
        {.name = "COM_PRO_CODE3", .source = 21, .width = 8, .pad = Pad::Right},
        {.name = "COM_PRO_CODE4", .source = 22, .width = 8, .pad = Pad::Right},
        {.name = "COM_PRO_CODE5", .source = 23, .width = 8, .pad = Pad::Right},
        {.name = "COM_KUKKO", .source = 24, .width = 0, .pad = Pad::None},
    };
    return table;
}

QString WorkplaceSection(const QStringList& rowCells) { return XmlSection(WorkplaceElements(), rowCells); }

namespace {

// An element of an examinee section; its source is its position.
struct XmlSpec {
    const char* name;
    int width;
    Pad pad;
};

// The table of a section: the common head of the prefix, then the section's own.
std::vector<XmlElement> xmlSectionTable(const char* prefix, std::initializer_list<XmlSpec> own)
{
    const QByteArray p(prefix);
    // The elements hold bare pointers to their names, so the built names are stored here for the
    // rest of the run. The section's own names need no such place, being string literals.
    static std::deque<QByteArray> names;  // the element names outlive the tables
    static QMutex namesLock;                // sections are written on several threads
    // Each table's first use is guarded by the language, but two different sections may build
    // their tables at the same moment, and both add to this one list.
    const QMutexLocker locked(&namesLock);
    const auto named = [&](const QByteArray& n) {
        names.push_back(n);
        return names.back().constData();
    };
    // These six must stay in the order in which xmlHeadValues lists the head's fields.
    std::vector<XmlElement> t = {
        {.name = named(p + "_GUMJIN_DATE"), .source = 0, .width = 0, .pad = Pad::None},
        {.name = named(p + "_HOS_CODE"), .source = 1, .width = 0, .pad = Pad::None},
        {.name = named(p + "_SANJE_NUM"), .source = 2, .width = 11, .pad = Pad::Right, .withoutHyphen = true},
        {.name = named(p + "_ENROLL_NUM"), .source = 3, .width = 11, .pad = Pad::Right, .withoutHyphen = true},
        {.name = named(p + "_SEQ"), .source = 4, .width = 2, .pad = Pad::LeftZero},
        {.name = named(p + "_SSN"), .source = 5, .width = 0, .pad = Pad::None},
    };
    // The source is the table's size before the element is added, so the first own element reads
    // value 6, right after the head's 0 to 5. Adding or moving an element therefore means changing
    // the value list at the same place, or the later values land under wrong names.
    for (const XmlSpec& s : own)
        t.push_back({.name = s.name, .source = int(t.size()), .width = s.width, .pad = s.pad});
    return t;
}

// The head's values, with room for the `table`'s own.
QStringList xmlHeadValues(const SectionHead& h, const std::vector<XmlElement>& table)
{
    QStringList v;
    v.reserve(qsizetype(table.size()));
    v << h.ORDDAT << h.careCode << h.MANANO << h.OPENNO << h.CUSTNO << h.RESNUM;
    return v;
}

void appendChildSection(QString& out, const char* id, const std::vector<XmlElement>& table, const QStringList& values)
{
    // The ID is written unescaped; the callers pass fixed section names.
    out += QLatin1String("<NODE_CHILDSEC ID=\"");
    out += QLatin1String(id);
    out += QLatin1String("\">");
    appendXmlSection(out, table, values);
    out += QLatin1String("</NODE_CHILDSEC>");
}

QString xmlFlag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

void FindingSection(QString& out, const SectionHead& head, const FindingRow& r)
{
    static const std::vector<XmlElement> table = xmlSectionTable(
        "EXP", {{"EXP_CYCLE", 0, Pad::None},     {"EXP_JONGMOK", 0, Pad::None},   {"EXP_METRIAL", 5, Pad::LeftZero},
                {"EXP_INJA", 2, Pad::LeftZero},  {"EXP_KIND", 0, Pad::None},      {"EXP_SOKYEON", 4, Pad::LeftZero},
                {"EXP_PANJUNG", 0, Pad::None},   {"EXP_JOCHI", 4, Pad::LeftZero}, {"EXP_POST", 2, Pad::Right},
                {"EXP_POST2", 2, Pad::Right},    {"EXP_POST3", 2, Pad::Right},    {"EXP_BUSI", 0, Pad::None},
                {"EXP_ICD10", 6, Pad::Right},    {"EXP_JILHAN", 0, Pad::None},    {"EXP_ORGAN_CODE", 2, Pad::LeftZero},
                {"EXP_ORGAN_REASON", 2, Pad::Right}, {"EXP_BIGO", 100, Pad::Right}});
    // Takes the fourth and fifth characters of the code: ABC05 gives 05. A shorter code gives an
    // empty text, replaced below by 01.
    const QString work = r.WOKCOD.mid(3, 2).trimmed();
    const QString organ = r.organ.trimmed();
    QStringList v = xmlHeadValues(head, table);
    v << PeriodCode(r.KNDTYP, r.EXMTRM) << r.KNDTYP << r.INSCOD << r.NOXGRP
      << RoundCode(r.KNDTYP, r.JUGTYP, r.EXMSEQ) << r.INSCD1 << r.JUGTYP << r.INSCD2;
    // Three values are added whatever the number of after-care rows, to keep the later ones in
    // place. No rows give 00 and two empties; a single code ABC12 gives 12 and two empties.
    for (int i = 0; i < 3; ++i)
        v << (r.afterCare.isEmpty() && i == 0 ? QStringLiteral("00") : r.afterCare.value(i).mid(3, 2));
    v << (work.isEmpty() ? QStringLiteral("01") : work) << QString() << r.DISCOD.mid(3, 3).trimmed()
      << (organ.isEmpty() ? QStringLiteral("00") : organ) << QString() << QString();
    appendChildSection(out, "EXP", table, v);
}

void ExamineeSection(QString& out, const SectionHead& head, const ExamineeRow& r)
{
    static const std::vector<XmlElement> table = xmlSectionTable(
        "PER",
        {{"PER_NAME", 100, Pad::Right},         {"PER_GUM_NUM", 11, Pad::Right},      {"PER_CHAL_NUM", 10, Pad::Right},
         {"PER_JONGMOK1", 0, Pad::None},        {"PER_JONGMOK2", 0, Pad::None},       {"PER_JONGMOK3", 0, Pad::None},
         {"PER_JONGMOK5", 0, Pad::None},        {"PER_JONGMOK7", 1, Pad::Right},      {"PER_CHUNGGOO", 0, Pad::None},
         {"PER_JIKJONG_FROM", 1, Pad::Right},   {"DEPART_NAME1", 50, Pad::Right},     {"DEPART_NAME2", 50, Pad::Right},
         {"PER_IPSA_DATE", 8, Pad::LeftBlank},  {"PER_JUNIP_DATE", 8, Pad::LeftBlank}, {"PER_EMP_NUM", 10, Pad::Right},
         {"PER_TEL", 30, Pad::Right},           {"JIKJONG_CODE", 5, Pad::LeftZero},   {"GONGJUNG_CODE", 5, Pad::LeftZero},
         {"PER_YEAR", 0, Pad::None},            {"POST_CODE", 6, Pad::Right},         {"PER_ADDR1", 100, Pad::Right},
         {"PER_ADDR2", 100, Pad::Right},        {"PER_HP", 30, Pad::Right},           {"PER_REMARK", 4000, Pad::Right},
         {"PER_SPCQUEST1", 100, Pad::Right},    {"PER_SPCQUEST2", 100, Pad::Right},   {"PER_PLACE_1", 1, Pad::Right},
         {"PER_PLACE_2", 1, Pad::Right},        {"PER_JINPEA", 1, Pad::Right},        {"PER_SPCROUND", 1, Pad::Right},
         {"PER_POCKET_BOOK_YN", 0, Pad::None},  {"PER_GUMJIN_DATE2", 8, Pad::Right},  {"PER_GUM_NUM2", 10, Pad::Right},
         {"PER_DOCTOR1", 8, Pad::Right},        {"PER_PAN_DATE1", 8, Pad::Right},     {"PER_DOCTOR2", 8, Pad::Right},
         {"PER_PAN_DATE2", 8, Pad::Right},      {"PER_CHAL_NUM2", 10, Pad::Right},    {"PER_XRAY_KIND", 0, Pad::None},
         {"PER_XRAY_SIZE", 0, Pad::None},       {"PER_HEPATITIS_CHK", 1, Pad::Right}, {"PER_ECS_CHK", 1, Pad::Right},
         {"PAST_SICK_YN", 1, Pad::Right},       {"PAST_SICK_TYPE", 7, Pad::Right},    {"PAST_SICK_BIGO", 50, Pad::Right},
         {"LIFE_HABIT", 1, Pad::Right},         {"LIFE_HABIT_TYPE", 5, Pad::Right},   {"CLINIC_SOKYEON", 500, Pad::Right},
         {"PER_NOCHUL_RANGE", 16, Pad::Right},  {"PER_NOCHUL_HOUR", 2, Pad::Right},   {"PER_DOCTOR_DENTAL", 8, Pad::Right},
         {"PER_EMAIL", 30, Pad::Right},         {"PER_CHARTNO", 10, Pad::Right},      {"PER_ETC_BIGO", 4000, Pad::Right},
         {"PER_LIFE", 0, Pad::None},            {"PER_SPCHUNGGOO", 0, Pad::None},     {"PER_MEDIA", 1, Pad::Right},
         {"PER_XRAY_SU", 1, Pad::Right},        {"PER_GONG", 1, Pad::Right},          {"PER_GONG2", 1, Pad::Right}});
    // The examination date comes from the examinee row, so the head is copied and the caller's
    // stays as it was for the other sections.
    SectionHead h = head;
    h.ORDDAT = r.ORDDAT;
    // Tests the examinee's package codes for one kind; the flags and the choices between 1 and 2
    // below are taken from it.
    const auto has = [&](const char* kind) { return Includes(r.PKGCOD, QString::fromLatin1(kind)); };
    QStringList v = xmlHeadValues(h, table);
    v << r.PATNME << QString() << QString() << xmlFlag(has("02")) << xmlFlag(has("01")) << xmlFlag(has("09")) << xmlFlag(has("11"))
      << QString() << (has("02") || has("07") ? QStringLiteral("1") : QStringLiteral("2")) << r.JOBTYP << r.DEPTNM
      << QString() << r.IPSADT << (r.JNIPDT.trimmed().isEmpty() ? r.IPSADT : r.JNIPDT) << r.EMPNUM << r.TELNO1
      << r.JIKJCD << r.PROGCD << r.EXAMYY;
    // Empty values hold the places of elements that are sent blank; the count must match the
    // elements named here, or POCKET and all that follows would shift.
    for (int i = 0; i < 11; ++i)  // POST_CODE .. PER_SPCROUND
        v << QString();
    v << r.POCKET << r.ORDDT2 << QString() << r.JUGDOT << r.JUGDAT << r.JUGDO2 << r.JUGDT2 << QString()
      << QStringLiteral("4") << QStringLiteral("4");
    // Fourteen elements sent blank; those with a width are still written at full width, so
    // PER_ETC_BIGO alone adds 4000 blanks.
    for (int i = 0; i < 14; ++i)  // PER_HEPATITIS_CHK .. PER_ETC_BIGO
        v << QString();
    v << xmlFlag(has("07")) << (r.NATITP == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("2"));
    // The last four elements of the table, from PER_MEDIA to PER_GONG2, are sent blank.
    for (int i = 0; i < 4; ++i)
        v << QString();
    appendChildSection(out, "PER", table, v);
}

void ResultSection(QString& out, const SectionHead& head, const ResultRow& r)
{
    static const std::vector<XmlElement> table = xmlSectionTable(
        "RES", {{"RES_KIND", 0, Pad::None},        {"RES_GUMSA_CODE", 4, Pad::LeftZero}, {"RES_RFM_KIND", 0, Pad::None},
                {"RES_RESULT", 100, Pad::Right},   {"RES_RFM", 3, Pad::LeftZero},        {"RES_RESULT_PAN", 0, Pad::None},
                {"RES_REF_LOW", 10, Pad::Right},   {"RES_REF_HIGH", 10, Pad::Right},     {"RES_SUGA", 0, Pad::None},
                {"RES_ILBAN_GUBUN", 0, Pad::None}, {"RES_RESULT2", 255, Pad::Right},     {"RES_HIGHPRICE", 50, Pad::Right},
                {"RES_CODERESULT", 10, Pad::Right}});
    QStringList v = xmlHeadValues(head, table);
    // The two empty values after the flag are the reference limits and the last three are the
    // closing text elements; they are sent as blanks of their widths.
    v << r.EXMSEQ << r.INSCOD << (r.RSLTYP == QLatin1String("D") ? QStringLiteral("1") : QStringLiteral("2"))
      << r.result << r.RLTCOD << r.flag << QString() << QString() << r.amount << r.kind << QString() << QString()
      << QString();
    appendChildSection(out, "RES", table, v);
}

void ClaimSection(QString& out, const SectionHead& head, const ClaimRow& r, const QString& rowName)
{
    static const std::vector<XmlElement> table = xmlSectionTable(
        "REQ", {{"REQ_SECTION", 0, Pad::None},     {"REQ_JONGMOK", 8, Pad::Right},     {"REQ_ITEM", 0, Pad::None},
                {"REQ_ITEMNAME", 0, Pad::None},    {"REQ_SP_SUM_JIN1", 0, Pad::None},  {"REQ_SP_SUM_FST", 0, Pad::None},
                {"REQ_GUMJIN_DATE2", 0, Pad::None}, {"REQ_SP_SUM_JIN2", 0, Pad::None}, {"REQ_SP_SUM_SEC", 0, Pad::None},
                {"REQ_AMT", 0, Pad::None},         {"REQ_YEAR", 0, Pad::None}});
    // A blank amount is sent as 0, since these elements have no padding to fill them.
    const auto amount = [](const QString& a) { return a.trimmed().isEmpty() ? QStringLiteral("0") : a.trimmed(); };
    // The second-round date decides whether the second amounts count at all. Without it they are
    // neither added nor checked, and their elements stay empty instead of showing 0.
    const bool second = !r.ORDDT2.trimmed().isEmpty();
    // The total is formed before anything is appended, so an amount that is no number throws while
    // the output is still unchanged.
    long long total = WholeNumber(r.PKGAMT, QStringLiteral("1차검진 검사금액"), rowName) +
                      WholeNumber(r.EXMAMT, QStringLiteral("1차검진 진찰금액"), rowName);
    if (second)
        total += WholeNumber(r.PKGAM2, QStringLiteral("2차검진 검사금액"), rowName) +
                 WholeNumber(r.EXMAM2, QStringLiteral("2차검진 진찰금액"), rowName);
    QStringList v = xmlHeadValues(head, table);
    // Examination fee comes before test fee in each round, the reverse of the order in which they
    // are summed above. With 5000 and 20000 in the first round and 3000 and 10000 in the second,
    // the total sent is 38000.
    v << r.KNDTYP << KindName(r.KNDNME) << QString() << QString() << amount(r.EXMAMT) << amount(r.PKGAMT)
      << (second ? r.secondDate : QString()) << (second ? amount(r.EXMAM2) : QString())
      << (second ? amount(r.PKGAM2) : QString()) << QString::number(total) << r.EXAMYY;
    appendChildSection(out, "REQ", table, v);
}

void AnswerSection(QString& out, const SectionHead& head, const AnswerRow& r)
{
    static const std::vector<XmlElement> table = xmlSectionTable(
        "PAP", {{"PAP_PART", 2, Pad::LeftZero}, {"PAP_SYMPTOM", 2, Pad::LeftZero}, {"PAP_RESULT", 255, Pad::Right}});
    QStringList v = xmlHeadValues(head, table);
    // The item code is split into part and symptom: 0312 gives 03 and 12. A blank answer is sent
    // as 1.
    v << r.INSCOD.left(2) << r.INSCOD.mid(2, 2) << (r.QUEVAL.trimmed().isEmpty() ? QStringLiteral("1") : r.QUEVAL);
    appendChildSection(out, "PAP", table, v);
}

// Returns the section on its own; the appending form does the work and spares a copy when many
// sections go into one line.
QString FindingSection(const SectionHead& head, const FindingRow& r)
{
    QString out;
    FindingSection(out, head, r);
    return out;
}

QString ExamineeSection(const SectionHead& head, const ExamineeRow& r)
{
    QString out;
    ExamineeSection(out, head, r);
    return out;
}

QString ResultSection(const SectionHead& head, const ResultRow& r)
{
    QString out;
    ResultSection(out, head, r);
    return out;
}

QString ClaimSection(const SectionHead& head, const ClaimRow& r, const QString& rowName)
{
    QString out;
    ClaimSection(out, head, r, rowName);
    return out;
}

QString AnswerSection(const SectionHead& head, const AnswerRow& r)
{
    QString out;
    AnswerSection(out, head, r);
    return out;
}

QString XmlFileName(const QString& careCode, const QString& year, bool subsidised, const QString& today,
                    qint64 number)
{
    // Trimmed first because the digit is taken by position, the fourth character of the year; a
    // shorter year leaves that place empty. The number is padded but not cut, so 7 gives 07 and
    // 100 stays 100.
    const QString y = year.trimmed();
    return careCode + QLatin1Char('_') + y.mid(3, 1) + QLatin1Char('H') + (subsidised ? u'1' : u'2') +
           QLatin1Char('_') + today.mid(2, 6) + QLatin1Char('_') +
           QString::number(number).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".txt");
}

qint64 DrawFileNumber(const QString& today) { return IssueNumber(QStringLiteral("IRQ"), today); }

QStringList XmlFileLines(const QStringList& workplaceLines)
{
    // The opening and closing lines enclose the workplace lines, which are taken over as they are
    // and must already be escaped. With no workplaces the three fixed lines remain.
    QStringList lines = {QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>"),
                         QStringLiteral("<DeclarationOfRelease><NODE_SECTION>")};
    lines += workplaceLines;
    lines << QStringLiteral("</NODE_SECTION></DeclarationOfRelease>");
    return lines;
}

qvs::FileWriteFailure WriteXmlFile(qvs::SafeFile& f, const QStringList& lines)
{
    // A workplace's line runs to megabytes: encoded as it is, not copied to end it.
    static const QByteArray crlf("\r\n");
    // Stops at the first write that fails, be it a line or its ending; nothing after it is tried.
    if (f.open())
        for (const QString& line : lines)
            if (!f.writeBytes(cp949::encode(line)) || !f.writeBytes(crlf))
                break;
    // Called on every path, also after a failed open or write, and before the failure is read, so
    // that an error in finishing is reported too.
    f.finish();
    return f.failure();
}

bool WriteXmlFile(const QString& path, const QStringList& lines)
{
    qvs::SafeFile f(path);
    // The commit is reached only when the whole text was written without failure, so a partly
    // written file is not put in place.
    return !WriteXmlFile(f, lines).failed() && f.commit();
}

}  // namespace trx
