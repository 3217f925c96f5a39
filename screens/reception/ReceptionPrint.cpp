/*
 * Derives the texts, guide lines and form choices of the reception's print forms from one visit's
 * data. The text and form functions work on their arguments alone; GatherVisitData and
 * FindCytology read the database. GatherVisitData fills a PrintData in place, using KindText and
 * GuideFor on what it has read. The form functions look up one table by check box name, and
 * TickedForVisit combines the cytology lookups with the rules of TickedFor.
 */
#include "screens/reception/ReceptionPrint.h"
#include "platform/core/Format.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVPT.h"

namespace rprint {

QString ShortResidentNo(const QString& resno, const QString& sex, const QString& age)
{
    // resno is cut by position, so it has to come without a dash: "8001011234567" gives
    // "800101-1", while a dash at the seventh place would be taken for the digit.
    return resno.left(6) + u'-' + resno.mid(6, 1) + u" ("_qs + sex + u'/' + age + u')';
}


QString DateText(const QString& d)
{
    return fmt::Dashed(d.trimmed());
}

QString Address(const QString& addrs1, const QString& addrs2)
{
    if (addrs1.isEmpty())
        return {};
    return addrs1 + u' ' + addrs2;
}

QString NameWithNumber(const QString& name, const QString& patnum)
{
    return name + u'(' + patnum + u')';
}

QString BarcodeText(const QString& patnum)
{
    return u'*' + patnum + u'*';
}

QString KindText(const QString& pkgcod, const std::function<std::optional<QString>(const QString&)>& kindName)
{
    QStringList parts;
    // mid() past the end gives an empty string, so a short code such as "P02" yields only the kind
    // "02" instead of failing.
    for (const QString& code : {pkgcod.mid(3, 2), pkgcod.mid(1, 2)}) {
        if (code.trimmed().isEmpty())
            continue;
        if (const std::optional<QString> name = kindName(code))
            parts << QString(*name).remove(u"검진"_qs);
    }
    return parts.join(u'+');
}

bool MarksFirstBox(const QString& pkgcod)
{
    for (const QString& code : {pkgcod.mid(1, 2), pkgcod.mid(3, 2)})
        if (code == u"02" || code == u"07")
            return true;
    return false;
}

QString GuideWorkplace(const QString& custcd, const QString& custnm)
{
    return custcd == u"H2091" || custcd == u"H2208" ? u"개인수진자"_qs : custnm;
}

// With payAtDesk the cashier's line, if its name is known, comes before the stations, and the paid
// line stays hidden whatever paid says. Without it, paymentStation is ignored and ownTitle heads
// the receipt. The empty string after each entry is its blank line, so two printed stations make
// four lines.
Guide GuideFor(bool payAtDesk, bool paid, const std::optional<QString>& paymentStation,
               const QList<std::pair<QString, QString>>& stations, const QString& exmseq, const QString& ownTitle)
{
    Guide g;
    if (payAtDesk) {
        if (paymentStation)
            g.lines << u"□ "_qs + *paymentStation << QString();
        g.receiptTitle = u"원무부 수납 확인"_qs;
        g.paidLineShown = false;
    } else {
        g.receiptTitle = ownTitle;
        g.paidLineShown = paid;
    }
    for (const auto& [code, name] : stations) {
        if (exmseq == u"1" && (code == u"M02" || code == u"M04"))
            continue;
        g.lines << u"□ "_qs + name << QString();
    }
    return g;
}

namespace {

struct rprintForm {
    const char* checkBox;
    const char* caption;
    const char* report;
};

// The row order is the print order that PrintOrder hands out, so moving a row changes the printing
// sequence; "cbx_print14" stands before "cbx_print13". The check box name is the lookup key and
// must stay unique, as rprintFind returns the first match. Both cytology boxes share "QuickRep13";
// their differing texts come from CytologyFor.
const rprintForm kRprintForms[] = {
    {"cbx_print11", "건강진단 수검표 - OMR", "QuickRep16"},
    {"cbx_print12", "구강검진 문진표 - OMR", "QuickRep5"},
    {"cbx_print14", "특수건강진단 문진표 - OMR", "QuickRep3"},
    {"cbx_print13", "생애전환기 추가 문진표 - OMR", "QuickRep6"},
    {"cbx_print15", "A형 간염+파상풍 문진표 - OMR", "QuickRep7"},
    {"cbx_print17", "건강진단 수검표 - 양식", "QuickRep2"},
    {"cbx_print18", "특수건강진단 문진표 - A4", "QuickRep11"},
    {"cbx_print19", "원내 건강검진 안내서", "QuickRep12"},
    {"cbx_print20", "건강진단 수검표 - 전체", "QuickRep15"},
    {"cbx_print30", "객담세포검사", "QuickRep13"},
    {"cbx_print31", "소변세포(Cytospine)", "QuickRep13"},
};

// The pointer leads into the static table, so callers may keep it but never free it. An unknown
// name gives null, which Caption and ReportFor turn into an empty string.
const rprintForm* rprintFind(const QString& checkBox)
{
    for (const rprintForm& f : kRprintForms)
        if (checkBox == QLatin1String(f.checkBox))
            return &f;
    return nullptr;
}

}  // namespace

const QStringList& PrintOrder()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList order = [] {
        QStringList l;
        for (const rprintForm& f : kRprintForms)
            l << QLatin1String(f.checkBox);
        return l;
    }();
    return order;
}

QString Caption(const QString& checkBox)
{
    const rprintForm* f = rprintFind(checkBox);
    return f ? QString::fromUtf8(f->caption) : QString();
}

QString ReportFor(const QString& checkBox, const QString& exmtyp)
{
    // Has to come before the table lookup, which knows only "QuickRep2" for this check box.
    if (checkBox == u"cbx_print17" && exmtyp == u"A")
        return u"QuickRep10"_qs;
    const rprintForm* f = rprintFind(checkBox);
    return f ? QLatin1String(f->report) : QString();
}

QStringList TickedFor(const QString& exmknd, const QString& exmtyp, bool sputum, bool urine)
{
    // The general sheet is ticked for every visit; the others are added in the table's order.
    QStringList t{u"cbx_print17"_qs};
    if (exmknd == u"01" || exmknd == u"09" || exmknd == u"10")
        t << u"cbx_print18"_qs;
    if (exmtyp == u"A")
        t << u"cbx_print19"_qs;
    if (sputum)
        t << u"cbx_print30"_qs;
    if (urine)
        t << u"cbx_print31"_qs;
    return t;
}

Cytology CytologyFor(const QString& checkBox)
{
    if (checkBox == u"cbx_print30")
        return {u"CY1001SP"_qs, u"⊙ Direct smear(SputumCytology)"_qs, u"⊙ Respiratory T(Expectoration)"_qs};
    if (checkBox == u"cbx_print31")
        return {u"C5931"_qs, u"⊙ Aspiration Cytology"_qs, u"⊙ Urine(Voiding)"_qs};
    return {};
}

// Examinee and workplace fields are written only when their row is found, so d should arrive
// fresh: a reused one would keep the previous visit's values. Package names, kind text, questions,
// stations and notice are replaced on each call.
void GatherVisitData(PrintData& d)
{
    {
        RIMPATBAT p;
        if (!d.PATNUM.isEmpty() && p.SelectByKey(d.PATNUM, u"3"_qs) > 0) {
            d.RESNO = p.RESNO;
            d.IPSADT = p.IPSADT;
            d.DEPTNM = p.DEPTNM;
            d.ZIPCOD = p.ZIPCOD;
            d.ADDRS1 = p.ADDRS1;
            d.ADDRS2 = p.ADDRS2;
            d.TELNO1 = p.TELNO1;
            d.TELNO2 = p.TELNO2;
            d.PROGNM = p.PROGNM;
        }
    }
    {
        RIMCUSTMT c;
        if (!d.CUSTCD.isEmpty() && c.SelectByKey(d.CUSTCD, u"1"_qs) > 0) {
            d.OPENNO = c.OPENNO;
            d.JBGSNM = c.JBGSNM;
        }
    }
    {
        RIMRESVPT v;
        const int n = v.ListPackages(d, {});
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << v.PKGNME[i];
        d.packageNames = names.join(u", "_qs);
    }
    // An empty optional means that no code row exists, which lets KindText and GuideFor leave the
    // part out altogether.
    auto codeName = [](const QString& group, const QString& code) -> std::optional<QString> {
        RIMOCODMT c;
        if (c.SelectByKey(group, code) > 0)
            return QString(c.DTLNME);
        return std::nullopt;
    };
    d.kindText = KindText(d.PKGCOD, [&](const QString& code) { return codeName(u"KND"_qs, code); });
    {
        RIMPOLL1T q;
        const int n = q.ListAnswers(d, {});
        d.questions.clear();
        for (int i = 0; i < n; ++i)
            d.questions << q.QUENME[i];
    }
    QList<std::pair<QString, QString>> stations;
    {
        RIMEXAMMT e;
        const int n = e.ListMntCodes(d);
        for (int i = 0; i < n; ++i)
            stations.push_back({e.EXMCOD[i], e.EXMNME[i]});
    }
    const std::optional<QString> cashier = d.payAtDesk ? codeName(u"MNT"_qs, u"M00"_qs) : std::nullopt;
    // Only the lines are kept. The receipt title and the paid line are not stored in d, so a
    // caller needing them has to call GuideFor itself with its ownTitle.
    d.stations = GuideFor(d.payAtDesk, d.paid, cashier, stations, d.EXMSEQ).lines;
    d.notice = ReadTextIMMEMOMT(u"RSV"_qs);
}

CytologyCodes FindCytology(const PrintData& d, const QString& item)
{
    RIMEXAMMT e;
    const int n = e.ListCytologyItems(d, u"L52"_qs, item);
    // Also covers a negative count, so element 0 is read only when a row exists; with several rows
    // the first one counts.
    if (n <= 0)
        return {};
    return {true, e.SLIPCD[0], e.SOUCOD[0]};
}

QStringList TickedForVisit(const PrintData& d)
{
    return TickedFor(d.EXMKND, d.EXMTYP, FindCytology(d, u"CY1001SP"_qs).found, FindCytology(d, u"C5931"_qs).found);
}

}  // namespace rprint
