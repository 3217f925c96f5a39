#include "records/exam/RIMEXAMMT.h"
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/exam/ExamStatements.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// Besides the key: the examinee's rows of a date (order numbers, the examinee's
// lists and histories) and the rows of one item on a date (daily counts).
QVS_DEFINE_TABLE(IMEXAMMT, IMEXAMMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM",
                 {{"IMEXAMMT_PAT", "PATNUM, ORDDAT, ORDNUM"}, {"IMEXAMMT_DAY", "ORDDAT, EXMCOD"}});

// What the screens call the columns a clerk types into.
const db::Captions IMEXAMMTCaptions("IMEXAMMT", {{"RESLT1", "검사결과"}, {"MESSAG", "미실시사유"}});

namespace exam {

void keyConditions(Query& q, const QString& alias, const ItemKey& k, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    q << QStringLiteral(" WHERE %1PATNUM   = :PATNUM").arg(a);
    q.bind("PATNUM", k.PATNUM);
    divisionConditions(q, alias, k, parts);
    const QString line = QStringLiteral("   AND %1ORDDAT   = :ORDDAT").arg(a);
    if (parts == Parts::Optional) {
        q.opt(k.ORDDAT, line);
    } else {
        q << line;
        q.bind("ORDDAT", k.ORDDAT);
    }
}

void divisionConditions(Query& q, const QString& alias, const ItemKey& k, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    const std::pair<const char*, const QString*> cols[] = {{"EXMDAT", &k.EXMDAT},
                                                           {"EXMSBK", &k.EXMSBK},
                                                           {"EXMTYP", &k.EXMTYP},
                                                           {"EXMKND", &k.EXMKND},
                                                           {"EXMSEQ", &k.EXMSEQ}};
    for (const auto& [name, value] : cols) {
        const QString line = QStringLiteral("   AND %1%2   = :%2").arg(a, QLatin1String(name));
        if (parts == Parts::Optional) {
            q.opt(*value, line);
        } else {
            q << line;
            q.bind(QLatin1String(name), *value);
        }
    }
}

void sameVisit(Query& q, const QString& b, const QString& a, bool withOrddat)
{
    for (const char* c : {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"}) {
        if (!withOrddat && qstrcmp(c, "ORDDAT") == 0)
            continue;
        q << QStringLiteral("   AND %1.%3   = %2.%3").arg(b, a, QLatin1String(c));
    }
}

std::vector<Col> keyCols(const ItemKey& k)
{
    return {{"PATNUM", k.PATNUM}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", k.EXMSBK}, {"EXMTYP", k.EXMTYP},
            {"EXMKND", k.EXMKND}, {"EXMSEQ", k.EXMSEQ}, {"ORDDAT", k.ORDDAT}};
}

std::vector<Col> orderCols(const ItemKey& k, const QString& ordnum)
{
    std::vector<Col> cols = keyCols(k);
    cols.emplace_back("ORDNUM", db::Value::numeric(ordnum, QStringLiteral("ORDNUM")));
    return cols;
}

std::vector<Col> itemCols(const ItemKey& k, const QString& exmcod)
{
    std::vector<Col> cols = keyCols(k);
    cols.emplace_back("EXMCOD", exmcod);
    return cols;
}

QString rowColumns(const QString& prefix)
{
    return IMEXAMMT.columnsExcept(
        {"RESLT2", "RESLT3", "READTP", "JUGTYP", "JUGTP2", "USETYP", "MESSAG", "EXAMYY", "REMARK"}, prefix);
}

QString inList(const QString& column, const QStringList& codes)
{
    QStringList quoted;
    for (const QString& c : codes)
        quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
    return QStringLiteral("%1 IN (%2)").arg(column, quoted.join(QStringLiteral(", ")));
}

}  // namespace exam

using exam::ItemKey;
using exam::Parts;

namespace {

// Columns a writer sets, on the rows its key names.
int setOnRows(const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMEXAMMT, cols, audit);
    q.where(key);
    q.exec();
    return 0;
}

}  // namespace

// ---- Rows ----

int RIMEXAMMT::SelectByOrder(QVS_ITEM_KEY_PARAMS, const QString& ordnum)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::orderCols(QVS_ITEM_KEY, ordnum));
    q << "   AND USETYP   = 'Y'";
    return readOne(q);
}

int RIMEXAMMT::SelectByItem(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& usetyp)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::itemCols(QVS_ITEM_KEY, exmcod));
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    return readOne(q);
}

int RIMEXAMMT::maxOrderNumber(Handling h, const QString& patnum, const QString& orddat, const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(ORDNUM) AS ORDNUM"
      << "  FROM IMEXAMMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT   = :ORDDAT";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMEXAMMT::MaxOrderNumber(const QString& patnum, const QString&, const QString&, const QString&, const QString&,
                              const QString&, const QString& orddat)
{
    return maxOrderNumber(Handling::None, patnum, orddat, {});
}

int RIMEXAMMT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    std::vector<Col> cols = db::valuesExcept(row, {"RESLT2", "RESLT3", "READTP", "JUGTP2", "MESSAG", "REMARK"});
    // The second judgement flag starts as the first one.
    cols.emplace_back("JUGTP2", row.JUGTYP);
    q.insert(IMEXAMMT, cols, Audit::Entry);
    return write(q);
}

int RIMEXAMMT::Insert(const Row& row, const QString& place)
{
    exam::requireOrderRowKey("RIMEXAMMT.Insert", row, true);
    return insertRow(row, place);
}

int RIMEXAMMT::InsertWithNextOrderNumber(const Row& row, const QString& place)
{
    exam::requireOrderRowKey("RIMEXAMMT.InsertWithNextOrderNumber", row, false);
    Row numbered = row;
    {
        db::SerialScope lock(QStringLiteral("IMEXAMMT"), Handling::DN, place);
        RIMEXAMMT highest;
        highest.maxOrderNumber(Handling::DN, row.PATNUM, row.ORDDAT, place);
        numbered.ORDNUM = QString::number(db::followingNumber(highest.ORDNUM.text(), QStringLiteral("ORDNUM")));
        insertRow(numbered, place);
        lock.commit();
    }
    ORDNUM.setText(numbered.ORDNUM);
    return 0;
}

int RIMEXAMMT::Delete(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& exmcod, const QString& addtyp,
                      const QString& place)
{
    // Without its date the delete would take the visit's rows of every date.
    db::requireKeyParts("RIMEXAMMT.Delete", {{"ORDDAT", orddat}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMMT);
    q.where(exam::keyCols(QVS_ITEM_KEY));
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.opt(addtyp, "   AND ADDTYP   = :ADDTYP");
    return write(q);
}

int RIMEXAMMT::DeleteFixedItemsOfKind(QVS_ITEM_KEY_PARAMS, const QString& selector)
{
    QStringList items;
    if (selector == QLatin1String("07"))
        items = {"C4802", "C4812", "OY104"};
    else if (selector == QLatin1String("09"))
        items = {"C4801", "C4811", "OY104"};
    else
        throw db::DbError(QStringLiteral("RIMEXAMMT.DeleteFixedItemsOfKind: the kind selector is \"07\" or \"09\", "
                                         "not \"%1\"; nothing was deleted")
                              .arg(selector));
    Query q(Handling::None);
    q.deleteFrom(IMEXAMMT);
    q.where(exam::keyCols(QVS_ITEM_KEY));
    q << "   AND " + exam::inList("EXMCOD", items);
    return write(q);
}

// ---- Column writers ----

int RIMEXAMMT::UpdateResultByOrder(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& reslt1)
{
    return setOnRows(exam::orderCols(QVS_ITEM_KEY, ordnum), {{"RESLT1", reslt1}}, Audit::Edit);
}

int RIMEXAMMT::UpdateResultByItem(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& reslt1)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"RESLT1", reslt1}}, Audit::Edit);
}

int RIMEXAMMT::UpdateTextByItem(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& reslt2)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"RESLT2", reslt2}}, Audit::None);
}

int RIMEXAMMT::UpdateProgressAndResult(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& protyp,
                                       const QString& reslt1, const QString& rltdat)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"PROTYP", protyp}, {"RESLT1", reslt1}, {"RLTDAT", rltdat}},
                     Audit::Edit);
}

int RIMEXAMMT::UpdateSpecimenByOrder(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& protyp,
                                     const QString& spcno1, const QString& spcdat)
{
    return setOnRows(exam::orderCols(QVS_ITEM_KEY, ordnum),
                     {{"PROTYP", protyp}, {"SPCNO1", spcno1}, {"SPCDAT", spcdat}}, Audit::Edit);
}

int RIMEXAMMT::UpdateSpecimenByItem(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& protyp,
                                    const QString& spcno1, const QString& spcdat)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"PROTYP", protyp}, {"SPCNO1", spcno1}, {"SPCDAT", spcdat}},
                     Audit::None);
}

int RIMEXAMMT::UpdateInsuranceCode(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& inscod, const QString&)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"SPCOD2", inscod}}, Audit::None);
}

int RIMEXAMMT::UpdateAddAndKindType(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& addtyp,
                                    const QString& kndtyp)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"ADDTYP", addtyp}, {"KNDTYP", kndtyp}}, Audit::None);
}

int RIMEXAMMT::UpdateReading(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& readat, const QString& readot,
                             const QString& remark)
{
    std::vector<Col> cols = {{"READOT", readot}};
    if (!readat.isEmpty())
        cols.emplace_back("READAT", readat);
    cols.emplace_back("REMARK", remark);
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), cols, Audit::None);
}

int RIMEXAMMT::UpdatePackageCode(QVS_ITEM_KEY_PARAMS, const QString& pkgcod)
{
    return setOnRows(exam::keyCols(QVS_ITEM_KEY), {{"PKGCOD", pkgcod}}, Audit::None);
}

int RIMEXAMMT::UpdateReadType(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& readtp, const QString&)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"READTP", readtp}}, Audit::None);
}

int RIMEXAMMT::UpdatePackageAndKindType(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& pkgcod,
                                        const QString& kndtyp)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"PKGCOD", pkgcod}, {"KNDTYP", kndtyp}}, Audit::None);
}

int RIMEXAMMT::UpdateUseFlag(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& exmcod, const QString& usetyp)
{
    // Without either the flag of every row of the date would turn.
    if (ordnum.isEmpty() && exmcod.isEmpty())
        throw db::DbError(
            QStringLiteral("RIMEXAMMT.UpdateUseFlag: ORDNUM or EXMCOD must be given; nothing was changed"));
    Query q(Handling::None);
    q.update(IMEXAMMT, {{"USETYP", usetyp}}, Audit::None);
    q.where(exam::keyCols(QVS_ITEM_KEY));
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    return write(q);
}

int RIMEXAMMT::UpdateCompany(const QString& patnum, const QString& exmdat, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& custcd)
{
    return setOnRows({{"PATNUM", patnum},
                      {"EXMDAT", exmdat},
                      {"EXMSBK", exmsbk},
                      {"EXMTYP", exmtyp},
                      {"EXMKND", exmknd},
                      {"EXMSEQ", exmseq}},
                     {{"CUSTCD", custcd}}, Audit::None);
}

int RIMEXAMMT::UpdateExamDate(QVS_ITEM_KEY_PARAMS, const QString& current)
{
    db::requireKeyParts("RIMEXAMMT.UpdateExamDate", {{"EXMDAT", exmdat}, {"current EXMDAT", current}});
    return setOnRows(exam::keyCols({patnum, current, exmsbk, exmtyp, exmknd, exmseq, orddat}), {{"EXMDAT", exmdat}},
                     Audit::None);
}

int RIMEXAMMT::UpdateResultAndKindType(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& reslt1,
                                       const QString& kndtyp)
{
    return setOnRows(exam::orderCols(QVS_ITEM_KEY, ordnum), {{"RESLT1", reslt1}, {"KNDTYP", kndtyp}}, Audit::Edit);
}

int RIMEXAMMT::UpdateUseFlagAndMessage(QVS_ITEM_KEY_PARAMS, const QString& exmcod, const QString& usetyp,
                                       const QString& messag)
{
    return setOnRows(exam::itemCols(QVS_ITEM_KEY, exmcod), {{"USETYP", usetyp}, {"MESSAG", messag}}, Audit::None);
}

static QString readResultText(Handling handling, QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& exmcod,
                              const QString& selector, const QString& place)
{
    const char* column = selector == QLatin1String("TXT2")   ? "RESLT2"
                         : selector == QLatin1String("TXT3") ? "RESLT3"
                                                             : nullptr;
    if (!column)
        return {};
    Query q(handling, place);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column)) << "  FROM IMEXAMMT";
    exam::keyConditions(q, {}, QVS_ITEM_KEY, Parts::Optional);
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

QString ReadTextIMEXAMMT(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& exmcod, const QString& selector,
                         const QString& place)
{
    return readResultText(Handling::DODN, patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, ordnum, exmcod,
                          selector, place);
}

QString ReadTextIMEXAMMT2(QVS_ITEM_KEY_PARAMS, const QString& ordnum, const QString& exmcod, const QString& selector,
                          const QString& place)
{
    return readResultText(Handling::DO, patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, ordnum, exmcod,
                          selector, place);
}
