/*
 * Reads, copies and corrects rows of the visit table, on the database named by the place argument
 * where a method takes one. Insert and Update copy a row without its two remark texts and drop
 * empty later-step amounts from the column list; Update then sets those columns to NULL.
 * UpdateRemarks carries the texts separately. The small corrections hand a few columns to the
 * inherited updateVisit, while the request date, the date move and the delete build their own
 * statements, which also test the row's status.
 */
#include "records/visit/RIMRESVOT.h"
#include "platform/db/Errors.h"
#include "records/visit/VisitRules.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

namespace {

const char* const kVisitReceivedOrJudged = "   AND A.STATUS IN ('B', 'D')";

// The amounts that only later steps write (the insurer's added amount, the oral and
// state-funded claims) are empty on many visits: such a column is carried as empty
// instead of being refused as no number.
bool emptyLaterAmount(const Col& c)
{
    // An empty value in a column other than these three stays in the list and goes to the
    // statement as it is.
    return c.text.isEmpty() && (c.name == QLatin1String("IADAMT") || c.name == QLatin1String("TRQAMT") ||
                                c.name == QLatin1String("NRQAMT"));
}

std::vector<Col> withoutEmptyLaterAmounts(std::vector<Col> cols, QStringList* empty = nullptr)
{
    // Columns are moved out of the by-value copy, and the names left out are reported through
    // `empty` when the caller passes a list. With IADAMT empty and PKGAMT "100", PKGAMT is
    // returned and IADAMT reported.
    std::vector<Col> out;
    for (Col& c : cols)
        if (!emptyLaterAmount(c))
            out.push_back(std::move(c));
        else if (empty)
            *empty << c.name;
    return out;
}

}  // namespace

int RIMRESVOT::SelectByKey(const VisitKey& key, const QString& place)
{
    return selectByKey(Handling::DODN, key, place);
}

int RIMRESVOT::SelectClosedByKey(const VisitKey& key, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDTIM, ORDSEQ, STATUS, INSUNO,"
      << "       PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, HEPTYP, EKGTYP, PAPTYP, INSTP1,"
      << "       INSTP2, CRQNUM, CRQDAT, CRQAMT, URQNUM, URQDAT, URQAMT, CUSTCD, INSCOD, JUGTYP, JUGDAT,"
      << "       JUGDOT, MAGDAT, MAGAID, CONTYP, ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP"
      << "  FROM IMRESVMT";
    q.where(key.cols());
    // A NULL and a blank closing date both fail this comparison, so an open visit is not found.
    q << "   AND MAGDAT   > ' '";
    return readOne(q);
}

int RIMRESVOT::Insert(const Row& row, const QString& place)
{
    // The key is checked before the statement is built, so a copy with an incomplete key writes
    // nothing.
    db::requireKeyParts("RIMRESVOT.Insert", {{"PATNUM", row.PATNUM},
                                             {"EXMDAT", row.EXMDAT},
                                             {"EXMSBK", row.EXMSBK},
                                             {"EXMTYP", row.EXMTYP},
                                             {"EXMKND", row.EXMKND},
                                             {"EXMSEQ", row.EXMSEQ}});
    Query q(Handling::DODN, place);
    // A column left out of an INSERT takes the table's default, so the empty amounts need no
    // further handling here, unlike in Update.
    q.insert(IMRESVMT, withoutEmptyLaterAmounts(db::valuesExcept(row, {"REMARK", "REMAK2"})), Audit::Entry);
    return write(q);
}

int RIMRESVOT::Update(const Row& row, const QString& place)
{
    QStringList empty;
    const std::vector<Col> cols = withoutEmptyLaterAmounts(
        db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "REMARK", "REMAK2"}),
        &empty);
    Query q(Handling::DODN, place);
    q.update(IMRESVMT, cols, Audit::Edit);
    // Merely leaving the empty amounts out would keep the target's old figures, so they join the
    // SET list as NULL, which has to happen before the WHERE is added. An empty TRQAMT adds ",
    // TRQAMT = NULL"; the leading comma needs at least one assignment before it.
    for (const QString& c : empty)
        q << QStringLiteral("     , %1 = NULL").arg(c);
    q.where(VisitKey::of(row).cols());
    return write(q);
}

int RIMRESVOT::ListExamDates(const VisitKey& key, const QString& orddat, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT DISTINCT A.ORDDAT, A.PKGCOD"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM = :PATNUM"
      << "   AND A.EXMDAT = :EXMDAT"
      << "   AND A.EXMSBK = :EXMSBK"
      << "   AND A.EXMTYP = :EXMTYP"
      << "   AND A.EXMKND = :EXMKND"
      << "   AND A.EXMSEQ = :EXMSEQ"
      << "   AND A.ORDDAT <= :ORDDAT" << kVisitReceivedOrJudged;
    q.bind("PATNUM", key.PATNUM).bind("EXMDAT", key.EXMDAT).bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP);
    q.bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ).bind("ORDDAT", orddat);
    q.orderBy("A.ORDDAT DESC");
    return readList(q);
}

int RIMRESVOT::ListReservationDates(const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                                    const QString& exmknd, const QString& exmseq, const QString& orddat,
                                    const QString& orddt2, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT DISTINCT A.EXMDAT, A.EXMSBK, A.EXMTYP"
      << "  FROM IMRESVMT A"
      << " WHERE A.PATNUM = :PATNUM";
    q.bind("PATNUM", patnum);
    q.opt(exmsbk, "   AND A.EXMSBK = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP = :EXMTYP");
    // Here orddat is the later end of the window and orddt2 the earlier one, the reverse of
    // period() in the shared list pieces.
    q << "   AND A.EXMKND = :EXMKND"
      << "   AND A.EXMSEQ = :EXMSEQ"
      << "   AND A.ORDDAT <= :ORDDAT"
      << "   AND A.ORDDAT >= :ORDDT2" << kVisitReceivedOrJudged;
    q.bind("EXMKND", exmknd).bind("EXMSEQ", exmseq).bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.orderBy("A.EXMDAT DESC");
    return readList(q);
}

int RIMRESVOT::UpdateRemarks(const VisitKey& key, const QString& remark, const QString& remak2, const QString& place)
{
    // Only the texts that are given enter the update. With both empty there is nothing to set, so
    // 0 is returned before a statement is built.
    std::vector<Col> texts;
    if (!remark.isEmpty())
        texts.emplace_back("REMARK", remark);
    if (!remak2.isEmpty())
        texts.emplace_back("REMAK2", remak2);
    if (texts.empty())
        return 0;
    return updateVisit(key.cols(), texts, Audit::None, Handling::DODN, place);
}

int RIMRESVOT::UpdateCompanyAddedAmount(const VisitKey& key, const QString& cadamt)
{
    return updateVisit(key.cols(), {{"CADAMT", cadamt}}, Audit::None);
}

int RIMRESVOT::UpdateAmounts(const VisitKey& key, const QString& pkgamt, const QString& cstamt, const QString& insamt)
{
    return updateVisit(key.cols(), {{"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}}, Audit::Edit);
}

int RIMRESVOT::UpdatePackageCode(const VisitKey& key, const QString& pkgcod, const QString& pkgnme,
                                 const QString& place)
{
    return updateVisit(key.cols(), {{"PKGCOD", pkgcod}, {"PKGNME", pkgnme}}, Audit::None, Handling::DN, place);
}

int RIMRESVOT::UpdateCancerClassesAndAmounts(const Row& row)
{
    return updateVisit(
        VisitKey::of(row).cols(),
        db::values(row, {"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "PKGAMT", "CSTAMT", "INSAMT"}), Audit::Edit);
}

int RIMRESVOT::UpdateCancerClasses(const Row& row)
{
    return updateVisit(VisitKey::of(row).cols(), db::values(row, {"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5"}),
                       Audit::None);
}

int RIMRESVOT::UpdateSleepEndoscopy(const VisitKey& key, const QString& slptyp, const QString& padamt)
{
    return updateVisit(key.cols(), {{"SLPTYP", slptyp}, {"PADAMT", padamt}}, Audit::None);
}

int RIMRESVOT::UpdateInsuranceAndCancer(const Row& row)
{
    return updateVisit(
        VisitKey::of(row).cols(),
        db::values(row, {"INSUNO", "INSTP1", "CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "INSTYP"}), Audit::Edit);
}

int RIMRESVOT::UpdateInsurerAddedAmount(const VisitKey& key, const QString& iadamt)
{
    return updateVisit(key.cols(), {{"IADAMT", iadamt}}, Audit::None);
}

int RIMRESVOT::UpdateHealthCode(const VisitKey& key, const QString& healcd, const QString& healtp)
{
    return updateVisit(key.cols(), {{"HEALCD", healcd}, {"HEALTP", healtp}}, Audit::None);
}

int RIMRESVOT::UpdateFileName(const VisitKey& key, const QString& nfilnm)
{
    return updateVisit(key.cols(), {{"NFILNM", nfilnm}}, Audit::None);
}

int RIMRESVOT::UpdateNrqClaim(const VisitKey& key, const QString& nrqdat, const QString& nrqamt)
{
    return updateVisit(key.cols(), {{"NRQDAT", nrqdat}, {"NRQAMT", nrqamt}}, Audit::None);
}

int RIMRESVOT::UpdateRequestDate(const VisitKey& key, const QString& orddat, const QString& reqdat)
{
    Query q(Handling::None);
    q.update(IMRESVMT, {{"REQDAT", reqdat}}, Audit::None);
    // ORDDAT joins the key, so a visit whose examination date has changed meanwhile is left alone.
    // The status, flag and empty-date tests below belong to the same statement, so no other change
    // can slip between check and write, and a second run matches nothing once REQDAT is filled.
    std::vector<db::Col> where = key.cols();
    where.emplace_back("ORDDAT", orddat);
    q.where(where);
    q << "   AND STATUS   IN ('B', 'D')"
      << "   AND JUGTYP   = 'Y'"
      << "   AND " + q.d().isEmpty("REQDAT") << "   AND " + q.d().isEmpty("JUGDAT");
    return write(q);
}

int RIMRESVOT::UpdateKeyDate(const VisitKey& key, const QString& orddat, const QString& current)
{
    db::requireKeyParts("RIMRESVOT.UpdateKeyDate", {{"EXMDAT", key.EXMDAT}, {"current EXMDAT", current}});
    Query q(Handling::None);
    q.update(IMRESVMT, {{"EXMDAT", key.EXMDAT}}, Audit::None);
    // The condition takes the current date while the SET above takes key.EXMDAT, so the key passed
    // in must already carry the new date.
    q.where({{"PATNUM", key.PATNUM},
             {"EXMDAT", current},
             {"EXMSBK", key.EXMSBK},
             {"EXMTYP", key.EXMTYP},
             {"EXMKND", key.EXMKND},
             {"EXMSEQ", key.EXMSEQ},
             {"ORDDAT", orddat}});
    q << "   AND STATUS   IN ('B', 'D')";
    return write(q);
}

int RIMRESVOT::DeleteUnreceived(const VisitKey& key)
{
    Query q(Handling::None);
    q.deleteFrom(IMRESVMT);
    q.where(key.cols());
    // The status is tested by the DELETE itself, so a visit received before it runs is kept.
    q << "   AND STATUS   IN ('A', 'C')";
    return write(q);
}
