/*
 * Reads the visit's header, works out the claim amounts and writes the questionnaire with them.
 * SaveQuestionnaire() gathers package sums and added items from the records, hands them to
 * ComputeAmounts(), and stores the result in the same transaction. ComputeAmounts() touches no
 * database, so its date, class and workplace rules can be followed from its arguments alone.
 * Classes are stored as one digit, which ClassItem() turns into the dialog's zero-based item
 * index.
 */
#include "screens/claims/TREQ131F1Rules.h"
#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/results/TRLT014F1Rules.h"

namespace req131 {

namespace {

// The cast alone would cut the fraction off, so the value is rounded to a whole amount first.
qint64 req131Round(double value) { return qint64(RoundHalfUp(0, value)); }

// The fixed prices of the added items examined before 20100701.
QString req131FixedPrice(const QString& EXMCOD)
{
    // A code outside the table gives an empty string, which ComputeAmounts() takes as no fixed
    // price and keeps the item's own.
    static const QHash<QString, QString> prices{{"L555481", "20930"},
                                                {"L555482", "27250"},
                                                {"L555483", "33570"},
                                                {"L555484", "39890"},
                                                {"L555485", "46210"}};
    return prices.value(EXMCOD.trimmed());
}

}  // namespace

// "3" gives 2 and "1" gives 0; "0", a blank and a longer text such as "12" give -1.
int ClassItem(const QString& stored)
{
    const QString t = stored.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || t.size() != 1)
        return -1;
    return n - 1;
}

// A visit that is not found leaves found false and the amounts 0, but its organ list is still
// looked up.
Header LoadHeader(const VisitDay& v)
{
    Header h;
    RIMRESVMT r;
    if (r.SelectByKey(VisitKey::of(v)) >= 1) {
        h.found = true;
        h.HEALCD = r.HEALCD.text().trimmed();
        h.HEALTP = IsYes(r.HEALTP.text());
        h.workplace = fmt::Whole(r.CSTAMT.text());
        h.workplaceAdded = fmt::Whole(r.CADAMT.text());
        h.insurer = fmt::Whole(r.INSAMT.text());
        h.insurerAdded = fmt::Whole(r.IADAMT.text());
        h.personalAdded = fmt::Whole(r.PADAMT.text());
        // Stands after the three added amounts because it sums them: 50000 with personal 1000,
        // workplace 0 and insurer 2000 shows 53000.
        h.package = fmt::Whole(r.PKGAMT.text()) + h.personalAdded + h.workplaceAdded + h.insurerAdded;
        const QString cantp[5] = {r.CANTP1.text(), r.CANTP2.text(), r.CANTP3.text(), r.CANTP4.text(),
                                  r.CANTP5.text()};
        for (int i = 0; i < 5; ++i)
            h.classes[size_t(i)] = ClassItem(cantp[i]);
        RIMOCODMT c;
        // A code without an entry in the list leaves the name empty, while the code itself is
        // still shown.
        if (!h.HEALCD.isEmpty() && c.SelectByKey(QStringLiteral("HLC"), h.HEALCD) >= 1)
            h.healthName = c.DTLNME.text();
    }
    h.organs = rlt014::OrganTabs(v);
    return h;
}

bool SaveHealthCentre(const VisitKey& key, const QString& HEALCD, bool HEALTP)
{
    return RIMRESVOT().UpdateHealthCode(key, HEALCD.trimmed(), HEALTP ? QStringLiteral("Y") : QStringLiteral("N")) >=
           0;
}

// Works in two independent parts, first the packages, then the added items. The caller must look
// at packaged and anyAdded before using the totals, since 0 can be a real result.
Amounts ComputeAmounts(const QString& ORDDAT, const std::array<QString, 5>& classes,
                       const std::vector<PackageSum>& sums, const std::vector<AddedItem>& added,
                       const QString& EXMKND, const QString& CUSTCD)
{
    Amounts a;
    const bool wholeTotal = CUSTCD.trimmed() == u"H2309";
    // n counts from 0, so reduced(0) looks at CANTP1.
    const auto reduced = [&](int n) { return classes[size_t(n)].trimmed() == u"3"; };

    // Consultation ("Y1012") and screening amounts per order type 1..5.
    std::array<std::optional<double>, 5> Y;
    // Screening sums can start at 0, but a consultation is optional, so that a missing one differs
    // from one of amount 0 when the first is picked below.
    std::array<double, 5> E{};
    for (const PackageSum& s : sums) {
        bool ok = false;
        const int n = s.ORDTYP.trimmed().toInt(&ok) - 1;
        // A row whose order type is not 1..5 is dropped before packaged is set, so such rows alone
        // leave the stored package amounts untouched.
        if (!ok || n < 0 || n > 4)
            continue;
        a.packaged = true;
        if (s.EXMCOD.trimmed() == u"Y1012")
            Y[size_t(n)] = Y[size_t(n)].value_or(0) + double(fmt::Whole(s.INSAMT));
        else
            E[size_t(n)] += double(fmt::Whole(s.INSAMT));
    }
    if (a.packaged) {
        double total = 0, insurer = 0;
        // Dates are compared as yyyyMMdd text, which sorts like the dates. Under this older rule a
        // consultation of 10000 and screening of 40000 in class "3" give a total of 50000 and an
        // insurer part of 45000.
        if (ORDDAT.trimmed() < u"20100809") {
            for (int n = 0; n < 5; ++n) {
                total += Y[size_t(n)].value_or(0) + E[size_t(n)];
                double e = Y[size_t(n)].value_or(0) + E[size_t(n)];
                if (reduced(n))
                    e *= 0.9;
                insurer += e;
            }
        } else {
            double consultation = 0;
            // The first consultation in order-type order stands for the whole visit; later ones
            // are not added.
            for (const auto& y : Y)
                if (y) {
                    consultation = *y;
                    break;
                }
            total = consultation;
            bool anyReduced = false;
            for (int n = 0; n < 5; ++n) {
                total += E[size_t(n)];
                double e = E[size_t(n)];
                if (reduced(n)) {
                    e *= 0.9;
                    anyReduced = true;
                }
                insurer += e;
            }
            // Lowered after it entered the total, so just the insurer part shrinks. Consultation
            // 10000, screenings 40000 and 30000, the second in class "3": total 80000, insurer
            // 40000 + 27000 + 9000 = 76000.
            if (anyReduced)
                consultation *= 0.9;
            insurer += consultation;
        }
        a.total = req131Round(total);
        a.insurer = req131Round(insurer);
        // For this workplace the total becomes the insurer part, so 50000 against 45000 is stored
        // as 45000 in both and no difference remains.
        if (wholeTotal)
            a.total = a.insurer;
    }

    const bool fixedPrices = ORDDAT.trimmed() < u"20100701";
    const bool insurerPays = EXMKND.trimmed() == u"04" || EXMKND.trimmed() == u"14";
    for (const AddedItem& item : added) {
        // Set before the item can be skipped, so IADAMT is also rewritten, if need be with 0, when
        // no item qualifies.
        a.anyAdded = true;
        double price = double(fmt::Whole(item.price));
        double insurancePrice = double(fmt::Whole(item.insurancePrice));
        if (fixedPrices) {
            if (const QString fixed = req131FixedPrice(item.EXMCOD); !fixed.isEmpty())
                price = double(fmt::Whole(fixed));
            // Before the change date the insurance price follows the item price for each added
            // item, with or without a fixed price.
            insurancePrice = price;
        }
        const QString addtyp = item.ADDTYP.trimmed();
        const QString celtyp = item.CELTYP.trimmed();
        if (addtyp == u"1" || addtyp == u"3" || celtyp == u"0")
            continue;
        QString type = addtyp;
        bool ok = false;
        const int cell = celtyp.toInt(&ok);
        // CELTYP 1..4 takes the add type from the class of that cancer: "2" with CANTP2 at "3"
        // makes it "4", any other class makes it "2". CELTYP 5 gives "2" whatever its class; other
        // values keep the item's own type.
        if (ok && cell >= 1 && cell <= 4)
            type = reduced(cell - 1) ? QStringLiteral("4") : QStringLiteral("2");
        else if (ok && cell == 5)
            type = QStringLiteral("2");
        // Only the two add types have parts of their own; any other keeps its row.
        if (type != u"2" && type != u"4")
            continue;
        AddedAmount out{.EXMCOD = item.EXMCOD.trimmed(), .ADDTYP = type, .patient = 0, .insurer = 0};
        if (type == u"2") {
            // The patient part stays 0 for type "2"; the insurer takes the full insurance price
            // for the two examination kinds above and otherwise nothing.
            out.insurer = insurerPays ? req131Round(insurancePrice) : 0;
        } else {
            // A price of 20930 splits into 2093 for the patient and 18837 for the insurer.
            const double patient = insurancePrice * 0.1;
            out.patient = req131Round(patient);
            out.insurer = req131Round(insurancePrice - patient);
        }
        a.insurerAdded += out.insurer;
        if (wholeTotal)
            out.patient = 0;
        a.added.push_back(out);
    }
    return a;
}

// The visit is checked before the first write, so Missing leaves the records as they were.
Saved SaveQuestionnaire(const VisitDay& v, const rlt011::Columns& answers, const std::array<QString, 5>& classes,
                        const QString& CUSTCD)
{
    db::TransactionScope tx;
    const VisitKey key = VisitKey::of(v);
    RIMRESVMT visit;
    if (visit.SelectByKey(key) < 1)
        return Saved::Missing;

    // Answers are matched to the row's members by column name. The visit's key is put in
    // afterwards, so it wins over key columns among the answers.
    IMPOL04TRow row;
    for (const auto& m : IMPOL04TRow::members())
        row.*(m.member) = answers.value(QLatin1String(m.name));
    v.into(row);
    row.ORDDAT = v.ORDDAT;
    // Chooses between update and insert, and is kept because the return value reports which one
    // happened.
    const bool stored = RIMPOL04T().SelectByKey(v) >= 1;
    if (stored)
        RIMPOL04T().Update(row);
    else
        RIMPOL04T().Insert(row);

    std::vector<PackageSum> sums;
    RIMRESVPT p;
    // A count of 0 or less skips the loop; with no sums, packaged stays false and the amounts are
    // not written.
    const int n = p.SumInsuranceAmounts(key, {});
    for (int i = 0; i < n; ++i)
        sums.push_back({p.EXMCOD[i], p.ORDTYP[i], p.INSAMT[i]});
    std::vector<AddedItem> added;
    RIMEXAMAT items;
    const int m = items.ListChargedItems(key, QStringLiteral("Y"), {});
    for (int i = 0; i < m; ++i)
        added.push_back({.EXMCOD = items.EXMCOD[i],
                         .ADDTYP = items.ADDTYP[i],
                         .CELTYP = items.CELTYP[i],
                         .price = items.EXMAM2[i],
                         .insurancePrice = items.INSAM2[i]});
    const Amounts a = ComputeAmounts(v.ORDDAT, classes, sums, added, v.EXMKND, CUSTCD);

    // Only the key, the classes and, with packages, three amounts are filled in this row, which is
    // why the branch below picks an update for exactly those columns.
    IMRESVMTRow r = keyed(key, IMRESVMTRow{});
    r.CANTP1 = classes[0];
    r.CANTP2 = classes[1];
    r.CANTP3 = classes[2];
    r.CANTP4 = classes[3];
    r.CANTP5 = classes[4];
    if (a.packaged) {
        r.PKGAMT = QString::number(a.total);
        r.CSTAMT = QStringLiteral("0");
        r.INSAMT = QString::number(a.insurer);
        RIMRESVOT().UpdateCancerClassesAndAmounts(r);
    } else {
        RIMRESVOT().UpdateCancerClasses(r);
    }
    // The add type is written too, because the class may have turned "2" into "4" or back since
    // the last save.
    for (const AddedAmount& item : a.added)
        RIMEXAAOT().UpdateAmounts(key, item.EXMCOD, item.ADDTYP, QString::number(item.patient),
                                  QString::number(item.insurer));
    if (a.anyAdded)
        RIMRESVOT().UpdateInsurerAddedAmount(key, QString::number(a.insurerAdded));
    // Comes after the last write, so questionnaire, classes and amounts are committed together.
    tx.commit();
    return stored ? Saved::Updated : Saved::Inserted;
}

QString SavedMessage(Saved s)
{
    switch (s) {
    case Saved::Inserted:
        return QStringLiteral("암검진 문진 자료가 저장 되었습니다.");
    case Saved::Updated:
        return QStringLiteral("암검진 문진 자료가 수정 되었습니다.");
    // Leaves the switch for the shared return below, which also gives callers a text for a value
    // outside the enum.
    case Saved::Missing:
        break;
    }
    return QStringLiteral("수진자 자료가 없습니다.");
}

}  // namespace req131
