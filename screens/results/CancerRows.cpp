/*
 * Maps the columns of five organs' cancer-result tables to form controls, and loads, saves and
 * deletes one visit's row in them. The organ picks both the column table and, through canrowWith,
 * the record classes, so Load, Save and Delete are each written once for the five organs. Values
 * travel as text keyed by column name: Load fills them from the record, ForSave empties those that
 * no longer count, and Save copies them back by the same names. Save and Delete first ask canfind
 * whether the visit may be written, then do their writes inside one transaction that commits at
 * the very end. Apart from constant tables nothing is kept between calls.
 */
#include "screens/results/CancerRows.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RQVSITEMT.h"

namespace canrow {

namespace {


// Numbers are padded to two digits and both ends are included: ("cbx_gc01", 1, 8) gives cbx_gc0101
// to cbx_gc0108. The order of the list matters, as ForSave addresses a box by its position in the
// flags text.
QStringList canrowBoxes(const QString& prefix, int first, int last)
{
    QStringList boxes;
    for (int i = first; i <= last; ++i)
        boxes << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return boxes;
}

// Save looks values up by the record's member names, so a column spelled differently here would
// not reach its member. The lengths of the box lists also tie in with ForSave: CANE11 has eight
// boxes, and box 8 is the one that lets the text CANE12 count.
const std::vector<Field>& canrowStomach()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<Field> fields = {
        {"CANDT1", {"ed_gcdat1"}, Rule::Date},
        {"CANE11", canrowBoxes("cbx_gc01", 1, 8), Rule::Flags},
        {"CANE12", {"ed_gc0108"}, Rule::Text},
        {"CANTP1", {"rg_gctyp1"}, Rule::Choice},
        {"CANDT2", {"ed_gcdat2"}, Rule::Date},
        {"CANE21", canrowBoxes("cbx_gc03", 1, 8), Rule::Flags},
        {"CANE22", {"ed_gc0308"}, Rule::Text},
        {"CANTP2", {"rg_gctyp2"}, Rule::Choice},
        {"TISTYP", {"cbx_gcjug3"}, Rule::Code},
        {"TISTP2", {"cbx_gcjug4"}, Rule::Code},
        {"TISCA1", canrowBoxes("cbx_gc05", 1, 11), Rule::Flags},
        {"TISCA2", {"ed_gc0511"}, Rule::Text},
        {"TISET1", canrowBoxes("cbx_gc06", 1, 8), Rule::Flags},
        {"TISET2", {"ed_gc0608"}, Rule::Text},
        {"JUGTYP", {"cbx_gcjug5"}, Rule::Code},
        {"JUGETC", {"ed_gcjug5"}, Rule::Text},
        {"JUGTP2", {"cbx_gc0701"}, Rule::Flag},
        {"JUGCOD", {"pn_gcjugc"}, Rule::Text},
        {"JUGNME", {"pn_gcjugm"}, Rule::Text},
        {"RLTDAT", {"ed_gcdat3"}, Rule::Date},
        {"JUGDAT", {"ed_gcdat4"}, Rule::Date},
        {"JUGDOT", {"cbx_docto1"}, Rule::Doctor},
        {"MEDTYP", {"cbx_medtp1"}, Rule::Flag},
        {"REQTYP", {"cbx_reqtp1"}, Rule::Flag},
    };
    return fields;
}

// There are no Flags columns here, so the cervix needs no rule about unticked boxes in ForSave;
// its readings hang on the date UCDAT1 instead.
const std::vector<Field>& canrowCervix()
{
    static const std::vector<Field> fields = {
        {"UCDAT1", {"ed_ucdat1"}, Rule::Date},
        {"UCTYP1", {"rg_uctyp1"}, Rule::Choice},
        {"UCTYP2", {"rg_uctyp2"}, Rule::Choice},
        {"UCJUG1", {"cbx_ucjug1"}, Rule::Code},
        {"UCTXT1", {"ed_ucjug1"}, Rule::Text},
        {"UCJUG2", {"cbx_ucjug2"}, Rule::Code},
        {"UCTXT2", {"rg_ucjug2"}, Rule::Choice},
        {"UCJUG3", {"cbx_ucjug3"}, Rule::Code},
        {"UCTXT3", {"ed_ucjug3"}, Rule::Text},
        {"UCJUG4", {"cbx_ucjug4"}, Rule::Code},
        {"UCTXT4", {"ed_ucjug4"}, Rule::Text},
        {"JUGTYP", {"cbx_ucjug5"}, Rule::Code},
        {"JUGETC", {"ed_ucjug5"}, Rule::Text},
        {"JUGTP2", {"cbx_uctyp5"}, Rule::Flag},
        {"JUGCOD", {"pn_ucjugc"}, Rule::Text},
        {"JUGNME", {"pn_ucjugm"}, Rule::Text},
        {"RLTDAT", {"ed_ucdat2"}, Rule::Date},
        {"JUGDAT", {"ed_ucdat3"}, Rule::Date},
        {"JUGDOT", {"cbx_docto5"}, Rule::Doctor},
        {"MEDTYP", {"cbx_medtp5"}, Rule::Flag},
        {"REQTYP", {"cbx_reqtp5"}, Rule::Flag},
    };
    return fields;
}

// Has neither box lists nor dated answers to reset, which is why ForSave changes nothing for the
// breast but JUGETC.
const std::vector<Field>& canrowBreast()
{
    static const std::vector<Field> fields = {
        {"MAMDAT", {"ed_madat1"}, Rule::Date},
        {"MAMTYP", {"rg_mamtyp"}, Rule::Choice},
        {"JUGTYP", {"cbx_majug2"}, Rule::Code},
        {"JUGETC", {"ed_majug2"}, Rule::Text},
        {"JUGTP2", {"cbx_ma0301"}, Rule::Flag},
        {"JUGCOD", {"pn_majugc"}, Rule::Text},
        {"JUGNME", {"pn_majugm"}, Rule::Text},
        {"RLTDAT", {"ed_madat2"}, Rule::Date},
        {"JUGDAT", {"ed_madat3"}, Rule::Date},
        {"JUGDOT", {"cbx_docto2"}, Rule::Doctor},
        {"MEDTYP", {"cbx_medtp2"}, Rule::Flag},
        {"REQTYP", {"cbx_reqtp2"}, Rule::Flag},
    };
    return fields;
}

// The box lists of COLE21, COLE31, COLE41 and COLE51 end at 10, 10, 11 and 5, the same numbers
// ForSave uses for the texts beside them. A longer or shorter list must be changed in both places,
// or the text would follow the wrong box.
const std::vector<Field>& canrowColorectal()
{
    static const std::vector<Field> fields = {
        {"COLDT1", {"ed_codat1"}, Rule::Date},
        {"COLTYP", {"rg_cotyp1"}, Rule::Choice},
        {"COLTP1", {"rg_cotyp2"}, Rule::Choice},
        {"COLRL1", {"ed_co0101"}, Rule::Text},
        {"COLRL2", {"ed_co0102"}, Rule::Text},
        {"COLDT2", {"ed_codat2"}, Rule::Date},
        {"COLSI2", {"ed_cojug1"}, Rule::Text},
        {"COLE21", canrowBoxes("cbx_co02", 1, 10), Rule::Flags},
        {"COLE22", {"ed_co0210"}, Rule::Text},
        {"COLTP2", {"rg_cotyp3"}, Rule::Choice},
        {"COLDT3", {"ed_codat3"}, Rule::Date},
        {"COLSI3", {"ed_cojug2"}, Rule::Text},
        {"COLST3", {"rg_cojug2"}, Rule::Choice},
        {"COLE31", canrowBoxes("cbx_co04", 1, 10), Rule::Flags},
        {"COLE32", {"ed_co0410"}, Rule::Text},
        {"COLTP3", {"rg_cotyp4"}, Rule::Choice},
        {"COLTP4", {"cbx_cojug3"}, Rule::Code},
        {"COLTP5", {"cbx_cojug4"}, Rule::Code},
        {"COLE41", canrowBoxes("cbx_co06", 1, 11), Rule::Flags},
        {"COLE42", {"ed_co0611"}, Rule::Text},
        {"COLE51", canrowBoxes("cbx_co07", 1, 5), Rule::Flags},
        {"COLE52", {"ed_co0705"}, Rule::Text},
        {"JUGTYP", {"cbx_cojug5"}, Rule::Code},
        {"JUGETC", {"ed_cojug5"}, Rule::Text},
        {"JUGTP2", {"cbx_co0801"}, Rule::Flag},
        {"JUGCOD", {"pn_cojugc"}, Rule::Text},
        {"JUGNME", {"pn_cojugm"}, Rule::Text},
        {"RLTDAT", {"ed_codat4"}, Rule::Date},
        {"JUGDAT", {"ed_codat5"}, Rule::Date},
        {"JUGDOT", {"cbx_docto3"}, Rule::Doctor},
        {"MEDTYP", {"cbx_medtp3"}, Rule::Flag},
        {"REQTYP", {"cbx_reqtp3"}, Rule::Flag},
    };
    return fields;
}

// AFPRL2 is a choice although HBSRL2 and HCVRL2 are texts. ForSave therefore resets it to "0"
// together with the choices and not to an empty text.
const std::vector<Field>& canrowLiver()
{
    static const std::vector<Field> fields = {
        {"HCCDT1", {"ed_hcdat1"}, Rule::Date},
        {"HCCALT", {"ed_hcsgpt"}, Rule::Text},
        {"HBSTYP", {"rg_hctp11"}, Rule::Choice},
        {"HBSTP2", {"rg_hctp12"}, Rule::Choice},
        {"HBSRLT", {"ed_hc0101"}, Rule::Text},
        {"HBSRL2", {"ed_hc0102"}, Rule::Text},
        {"HCVTYP", {"rg_hctp21"}, Rule::Choice},
        {"HCVTP2", {"rg_hctp22"}, Rule::Choice},
        {"HCVRLT", {"ed_hc0201"}, Rule::Text},
        {"HCVRL2", {"ed_hc0202"}, Rule::Text},
        {"HCCDT2", {"ed_hcdat2"}, Rule::Date},
        {"HCCTYP", {"cbx_hctp31", "cbx_hctp32", "cbx_hctp33"}, Rule::Flags},
        {"HCCTP2", {"rg_hctp41"}, Rule::Choice},
        {"HCCT21", canrowBoxes("cbx_hc04", 1, 8), Rule::Flags},
        {"HCCT22", {"rg_hctp42"}, Rule::Choice},
        {"HCCTP3", canrowBoxes("cbx_hc05", 1, 5), Rule::Flags},
        {"HCCTX3", {"ed_hc0505"}, Rule::Text},
        {"HCCDT3", {"ed_hcdat3"}, Rule::Date},
        {"AFPTYP", {"rg_hctp51"}, Rule::Choice},
        {"AFPTP2", {"rg_hctp52"}, Rule::Choice},
        {"AFPRLT", {"ed_hc0501"}, Rule::Text},
        {"AFPRL2", {"rg_hctp53"}, Rule::Choice},
        {"AFPRL3", {"ed_hc0502"}, Rule::Text},
        {"JUGTYP", {"cbx_hcjug2"}, Rule::Code},
        {"JUGETC", {"ed_hcjug2"}, Rule::Text},
        {"JUGTP2", {"cbx_hc0601"}, Rule::Flag},
        {"JUGCOD", {"pn_hcjugc"}, Rule::Text},
        {"JUGNME", {"pn_hcjugm"}, Rule::Text},
        {"RLTDAT", {"ed_hcdat4"}, Rule::Date},
        {"JUGDAT", {"ed_hcdat5"}, Rule::Date},
        {"JUGDOT", {"cbx_docto4"}, Rule::Doctor},
        {"MEDTYP", {"cbx_medtp4"}, Rule::Flag},
        {"REQTYP", {"cbx_reqtp4"}, Rule::Flag},
    };
    return fields;
}

// A free text counts only while its box, a position of its flags, is ticked.
struct FreeText {
    const char* text;
    const char* flags;
    // Counts from 1, so box 8 is the character at index 7 of the flags.
    int box;
};
// With CANE11 as "YNNNNNNN", box 8 reads "N" and CANE12 is emptied. Flags that are missing or
// shorter than the box position yield an empty piece, which is not "Y" either, so the text goes
// then as well.
void canrowDropUnticked(Values& values, std::initializer_list<FreeText> texts)
{
    for (const FreeText& t : texts)
        if (values.value(QLatin1String(t.flags)).mid(t.box - 1, 1) != u"Y")
            values.insert(QLatin1String(t.text), QString());
}

// Without the date of a test its answers are none and its texts empty.
void canrowDropUndated(Values& values, const char* date, std::initializer_list<const char*> choices,
                       std::initializer_list<const char*> texts)
{
    // A date of blanks alone counts as no date; any other text keeps the answers, as its form is
    // not checked here.
    if (!values.value(QLatin1String(date)).trimmed().isEmpty())
        return;
    // Choices get "0" and not an empty text, so a column has to be passed in the list that fits
    // its rule in the field table.
    for (const char* c : choices)
        values.insert(QLatin1String(c), QStringLiteral("0"));
    for (const char* c : texts)
        values.insert(QLatin1String(c), QString());
}

// The organ's record classes and tables, for the calls every organ shares.
template <class Main, class Findings>
struct Kinds {
    using M = Main;
    using F = Findings;
};
// Stands in for a findings class where the organ has none; Delete tests for this type at compile
// time.
struct NoFindings {};

// Turns the organ, known only at run time, into record types known at compile time. It calls fn
// with an empty Kinds object whose type carries the classes, so fn must be a generic lambda. The
// result type is deduced from the return statements together, so fn must return the same type for
// each organ.
template <class Fn>
auto canrowWith(OrganRow organ, Fn&& fn)
{
    switch (organ) {
    case OrganRow::Breast:
        return fn(Kinds<RIMCANMAT, RIMCANMNT>{}, IMCANMAT);
    case OrganRow::Colorectal:
        return fn(Kinds<RIMCANCCT, RIMCANCNT>{}, IMCANCCT);
    case OrganRow::Liver:
        return fn(Kinds<RIMCANHMT, RIMCANHNT>{}, IMCANHMT);
    case OrganRow::Cervix:
        return fn(Kinds<RIMCANUMT, NoFindings>{}, IMCANUMT);
    case OrganRow::Stomach:
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enumeration.
        break;
    }
    return fn(Kinds<RIMCANGMT, RIMCANGNT>{}, IMCANGMT);
}

// The breast has no entry because its reading goes through canfind::AddReading in Save, and the
// cervix has no findings class. For these two Save passes over in.findings.
std::optional<canfind::Organ> canrowFindingOrgan(OrganRow organ)
{
    switch (organ) {
    case OrganRow::Stomach:
        return canfind::Organ::Stomach;
    case OrganRow::Colorectal:
        return canfind::Organ::Colorectal;
    case OrganRow::Liver:
        return canfind::Organ::Liver;
    default:
        return std::nullopt;
    }
}

}  // namespace

const std::vector<Field>& Fields(OrganRow organ)
{
    // Static because a reference to it is returned; a local list would be gone by the time the
    // caller reads it.
    static const std::vector<Field> none;
    switch (organ) {
    case OrganRow::Stomach:
        return canrowStomach();
    case OrganRow::Cervix:
        return canrowCervix();
    case OrganRow::Breast:
        return canrowBreast();
    case OrganRow::Colorectal:
        return canrowColorectal();
    case OrganRow::Liver:
        return canrowLiver();
    }
    return none;
}

QString MemoControl(OrganRow organ)
{
    // Indexed by the organ's number, so the order must stay that of OrganRow: stomach, breast,
    // colorectal, liver, cervix. A new organ needs an entry here and in OrganName.
    static const QStringList memos = {"mm_gctext", "mm_matext", "mm_cotext", "mm_hctext", "mm_uctext"};
    return memos[int(organ)];
}

QString OrganName(OrganRow organ)
{
    static const QStringList names = {QStringLiteral("위암"), QStringLiteral("유방암"), QStringLiteral("대장암"),
                                      QStringLiteral("간암"), QStringLiteral("자궁경부암")};
    return names[int(organ)];
}

// Organ number 0 gives "TAB04" and number 4 gives "TAB08". The zero is fixed text, so the result
// has two digits only up to organ number 5.
QString Place(OrganRow organ) { return QStringLiteral("TAB0%1").arg(int(organ) + 4); }

// Gives nothing when the visit has no row for this organ, which a caller can tell apart from a row
// whose columns are empty.
std::optional<Stored> Load(OrganRow organ, const VisitDay& v)
{
    return canrowWith(organ, [&](auto kinds, const db::Table& table) -> std::optional<Stored> {
        using K = decltype(kinds);
        typename K::M m;
        if (m.SelectByKey(VisitDay::of(v)) < 1)
            return std::nullopt;
        Stored s;
        // Goes through the record's members and not through Fields, so columns without a control
        // are in the values too.
        for (const auto& member : K::M::Row::members())
            s.values.insert(QLatin1String(member.name), m.field(QLatin1String(member.name))->text());
        // The memo is read by a call of its own, just as Save writes it by a statement of its own.
        s.text = cancer::readText(table, VisitDay::of(v), {});
        return s;
    });
}

// Works on its own copy and returns it. Normally answers lose their value when the date they
// belong to is empty, and free texts when their box is not ticked. With keepUndated the date rule
// is left out and the box rule still holds.
Values ForSave(OrganRow organ, Values values, bool keepUndated)
{
    if (keepUndated) {
        // Stomach and breast have no date rule, so they go through the ordinary path by a second
        // call. That call leaves keepUndated to its default, which has to be false or the function
        // would call itself without end.
        if (organ == OrganRow::Colorectal)
            canrowDropUnticked(values, {{"COLE22", "COLE21", 10}, {"COLE32", "COLE31", 10}, {"COLE42", "COLE41", 11},
                                        {"COLE52", "COLE51", 5}});
        else if (organ == OrganRow::Liver)
            canrowDropUnticked(values, {{"HCCTX3", "HCCTP3", 5}});
        else if (organ != OrganRow::Cervix)
            return ForSave(organ, std::move(values));
        // JUGETC is the free text of the code C99 alone; under another code, or none, it is
        // emptied.
        if (values.value(QStringLiteral("JUGTYP")).trimmed() != u"C99")
            values.insert(QStringLiteral("JUGETC"), QString());
        return values;
    }
    switch (organ) {
    case OrganRow::Stomach:
        canrowDropUnticked(values, {{"CANE12", "CANE11", 8}, {"CANE22", "CANE21", 8}, {"TISCA2", "TISCA1", 11},
                                    {"TISET2", "TISET1", 8}});
        break;
    case OrganRow::Breast:
        break;
    case OrganRow::Colorectal:
        // Emptying COLRL1 here also keeps it out of ItemResults, since Save passes on the values
        // after this step.
        canrowDropUndated(values, "COLDT1", {"COLTYP", "COLTP1"}, {"COLRL1", "COLRL2"});
        canrowDropUnticked(values, {{"COLE22", "COLE21", 10}, {"COLE32", "COLE31", 10}, {"COLE42", "COLE41", 11},
                                    {"COLE52", "COLE51", 5}});
        break;
    case OrganRow::Liver:
        // The two liver dates are independent: HCCDT1 governs the ALT and hepatitis columns,
        // HCCDT3 the AFP ones, so one group can be reset while the other stays.
        canrowDropUndated(values, "HCCDT1", {"HBSTYP", "HBSTP2", "HCVTYP", "HCVTP2"},
                          {"HCCALT", "HBSRLT", "HBSRL2", "HCVRLT", "HCVRL2"});
        canrowDropUndated(values, "HCCDT3", {"AFPTYP", "AFPTP2", "AFPRL2"}, {"AFPRLT", "AFPRL3"});
        canrowDropUnticked(values, {{"HCCTX3", "HCCTP3", 5}});
        break;
    // UCTXT2 is reset with the choices, unlike UCTXT1, UCTXT3 and UCTXT4, because the field table
    // reads it as a choice.
    case OrganRow::Cervix:
        // Without the cytology date the row holds no reading.
        canrowDropUndated(values, "UCDAT1", {"UCTYP1", "UCTYP2", "UCTXT2"},
                          {"UCJUG1", "UCTXT1", "UCJUG2", "UCJUG3", "UCTXT3", "UCJUG4", "UCTXT4"});
        break;
    }
    if (values.value(QStringLiteral("JUGTYP")).trimmed() != u"C99")
        values.insert(QStringLiteral("JUGETC"), QString());
    return values;
}

// Picks the columns that also belong to a single examination item. For the liver with HCCALT "35"
// and the hepatitis results empty, the list holds just {"L0GB2580", "35"}. An empty column gives
// no entry, so Save leaves that item's result alone; stomach, breast and cervix give an empty
// list.
std::vector<ItemResult> ItemResults(OrganRow organ, const Values& values)
{
    static const struct {
        OrganRow organ;
        const char *column, *EXMCOD;
    } items[] = {{OrganRow::Colorectal, "COLRL1", "LD15B0651"},
                 {OrganRow::Liver, "HCCALT", "L0GB2580"},
                 {OrganRow::Liver, "HBSRLT", "C4801"},
                 {OrganRow::Liver, "HCVRLT", "C4872"}};
    std::vector<ItemResult> results;
    for (const auto& i : items) {
        const QString v = values.value(QLatin1String(i.column)).trimmed();
        if (i.organ == organ && !v.isEmpty())
            results.push_back({QLatin1String(i.EXMCOD), v});
    }
    return results;
}

// Has three kinds of answer: nothing when the year has no such item, an empty text when the item
// has no lower limit, even if it has an upper one, and otherwise the range. Limits "0" and "10"
// give "0~10"; with the upper one empty the text is "0".
std::optional<QString> HepatitisReference(const QString& EXAMYY, const QString& EXMCOD, const QString& sex)
{
    RQVSITEMT item;
    if (item.SelectByKey(EXAMYY.trimmed(), EXMCOD) < 1)
        return std::nullopt;
    // Anything but "M", an empty sex included, takes the female limits.
    const bool male = sex.trimmed() == u"M";
    const QString low = (male ? item.MALELP.text() : item.FELELP.text()).trimmed();
    const QString high = (male ? item.MALEHP.text() : item.FELEHP.text()).trimmed();
    if (low.isEmpty())
        return QString();
    return high.isEmpty() ? low : low + u'~' + high;
}

Saved Save(OrganRow organ, const VisitDay& v, const Input& in, const QString& today, QString* refusal)
{
    // Tested before the transaction opens, so this refusal costs no database work.
    if (!in.doctorChosen)
        return Saved::NoDoctor;
    // Spans the reading, the row, its memo, the item results and the findings, so they are
    // committed together. The refusals below return without reaching the commit.
    db::TransactionScope tx;
    switch (canfind::Writable(v, in.guard)) {
    case canfind::Change::Judged:
        return Saved::Judged;
    case canfind::Change::Missing:
        return Saved::Missing;
    default:
        break;
    }
    // The breast's reading goes first, as its "추가" would.
    if (in.reading && organ == OrganRow::Breast) {
        QStringList taken;
        const canfind::Change c =
            canfind::AddReading(v, in.reading->JUGCOD, in.reading->JUGNME, in.reading->date, in.reading->sides, &taken,
                                in.guard);
        // ReadingRefusal's result is used without a test, so it must have words for Taken. They go
        // to the caller through refusal, which may be null; SavedMessage has only a general
        // sentence for this case.
        if (c == canfind::Change::Taken) {
            if (refusal)
                *refusal = canfind::ReadingRefusal(c, taken)->words;
            return Saved::ReadingRefused;
        }
    }
    // The row and the item results below both use these reduced values and not in.values, so the
    // two cannot disagree.
    const Values values = ForSave(organ, in.values, in.keepUndated);
    const Saved saved = canrowWith(organ, [&](auto kinds, const db::Table& table) {
        using K = decltype(kinds);
        typename K::M::Row row;
        // Fills a fresh row, so a column absent from the values is passed to the update as empty
        // and not as it was stored. Callers must hand in the columns they want kept.
        for (const auto& member : K::M::Row::members())
            row.*member.member = values.value(QLatin1String(member.name)).trimmed();
        // Has to follow the loop, which has just written the key members from the values; the
        // visit's own key must win.
        v.into(row);
        row.ORDDAT = v.ORDDAT;
        // Decides between update and insert, and also which of the two results, and so which
        // message, the caller gets.
        const bool exists = typename K::M().SelectByKey(VisitDay::of(v)) >= 1;
        if (exists)
            typename K::M().Update(row);
        else
            typename K::M().Insert(row);
        // Comes after the insert or update because an UPDATE needs the row to be there; run
        // earlier, the memo of a new row would be lost.
        db::Query q = TQVDATMOD::Query4();
        q.update(table, {{"JUGTXT", in.text.trimmed()}}, db::Audit::None);
        // All seven columns are needed to pin down one row; with one left out the memo could land
        // on other rows as well.
        q.where({{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK}, {"EXMTYP", v.EXMTYP},
                 {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}});
        q.exec();
        return exists ? Saved::Updated : Saved::Inserted;
    });
    for (const ItemResult& r : ItemResults(organ, values))
        RIMEXAMMT().UpdateResultByItem(v, r.EXMCOD, r.RESLT1);
    if (const auto f = canrowFindingOrgan(organ))
        for (const FindingAdd& add : in.findings)
            canfind::AddFinding(*f, v, add.ORDTYP, add.JUGCOD, add.JUGNME, add.date, add.sites, today, in.guard);
    tx.commit();
    return saved;
}

// Only the two successes name the organ. A value outside the enumeration gives an empty text.
QString SavedMessage(OrganRow organ, Saved s)
{
    switch (s) {
    case Saved::Inserted:
        return OrganName(organ) + QStringLiteral(" 결과 자료가 저장 되었습니다.");
    case Saved::Updated:
        return OrganName(organ) + QStringLiteral(" 결과 자료가 수정 되었습니다.");
    case Saved::Judged:
        return QStringLiteral("판정 완료된 자료는 수정할 수 없습니다.");
    case Saved::Missing:
        return QStringLiteral("선택된 자료가 없습니다.");
    case Saved::NoDoctor:
        return QStringLiteral("판정의사를 선택하세요.");
    case Saved::ReadingRefused:
        return QStringLiteral("다른 판독소견에 등록된 병변위치입니다.");
    }
    return {};
}

// Applies the same test as Save before touching anything, then removes the organ's row and its
// findings in one transaction, so neither is committed without the other.
Deleted Delete(OrganRow organ, const VisitDay& v)
{
    db::TransactionScope tx;
    switch (canfind::Writable(v)) {
    case canfind::Change::Judged:
        return Deleted::Judged;
    case canfind::Change::Missing:
        return Deleted::Missing;
    default:
        break;
    }
    const Deleted d = canrowWith(organ, [&](auto kinds, const db::Table&) {
        using K = decltype(kinds);
        // Without a main row the findings are not touched either, and the commit that follows has
        // nothing to write.
        if (typename K::M().SelectByKey(VisitDay::of(v)) < 1)
            return Deleted::NoRow;
        typename K::M().Delete(VisitDay::of(v));
        // Must be if constexpr: for the cervix F is NoFindings, which has no Delete, and an
        // ordinary if would still have to compile the call.
        if constexpr (!std::is_same_v<typename K::F, NoFindings>)
            typename K::F().Delete(VisitDay::of(v), {}, {}, {});
        return Deleted::Done;
    });
    tx.commit();
    return d;
}

// NoRow falls through to the empty text, so a caller has nothing to show when there was no row to
// delete.
QString DeletedMessage(OrganRow organ, Deleted d)
{
    switch (d) {
    case Deleted::Done:
        return OrganName(organ) + QStringLiteral(" 결과 자료가 삭제 되었습니다.");
    case Deleted::Judged:
        return QStringLiteral("판정 완료된 자료는 삭제할 수 없습니다.");
    case Deleted::Missing:
        return QStringLiteral("선택된 자료가 없습니다.");
    case Deleted::NoRow:
        break;
    }
    return {};
}


}  // namespace canrow
