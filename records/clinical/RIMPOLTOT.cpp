/*
 * Reads and writes IMPOLTOT through two record classes that share the table but leave out
 * different columns. Each statement starts as a Query made from a Handling and, where the caller
 * may choose one, a place; it then gets its columns and key condition and ends in readOne,
 * readList or write. RIMPOLTOT omits the four long texts, while RIMPOLOOT also omits seven
 * answers. Both exclusion lists come from the macros below, which keeps the reads and writes of a
 * class in step. A long text is fetched singly by ReadTextIMPOLTOT.
 */
#include "records/clinical/RIMPOLTOT.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLTOT, IMPOLTOT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

// The long texts no operation names, and the answers the exchange does not carry.
#define QVS_IMPOLTOT_LONG_TEXTS "JUGTXT", "JUGTX2", "REMARK", "REMAK2"
// Contains the long texts too, so RIMPOLOOT needs just this one list. A column added here drops
// out of its select, insert and update together.
#define QVS_IMPOLTOT_NOT_EXCHANGED \
    "QUE162", "QUE171", "QUE181", "QUE191", "QUE272", "QUE282", "QUE303", QVS_IMPOLTOT_LONG_TEXTS

namespace {

// The columns Insert and Update write.
std::vector<db::Col> inserted(const RIMPOLTOT::Row& row)
{
    // The key columns stay in, because a new row needs them; the long texts are not named, so an
    // insert never carries them.
    return db::valuesExcept(row, {QVS_IMPOLTOT_LONG_TEXTS});
}

std::vector<db::Col> updated(const RIMPOLTOT::Row& row)
{
    // The key columns are left out as well, since the row is found by them. A long text already
    // stored survives the update because the statement does not name it.
    return db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS, QVS_IMPOLTOT_LONG_TEXTS});
}

}  // namespace

int RIMPOLTOT::SelectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOLTOT.selectExcept({QVS_IMPOLTOT_LONG_TEXTS}) << "  FROM IMPOLTOT";
    q.where(day.cols());
    return readOne(q);
}

int RIMPOLTOT::ListForExchange(const VisitDay& day, const QString& place)
{
    // "DN" names the in-house side of a field installation's download: honoured, so
    // that the download never reads the field database it writes.
    Query q(Handling::DODN, place);
    // The alias A has to match the "A." prefix given to the select list, the exchange conditions
    // and the sort columns.
    q << IMPOLTOT.selectExcept({QVS_IMPOLTOT_LONG_TEXTS}, "A.") << "  FROM IMPOLTOT A";
    questionnaire::ExchangeConditions(q, day, "A.");
    q.orderBy("A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMPOLTOT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPOLTOT, inserted(row), Audit::Entry);
    return write(q);
}

int RIMPOLTOT::InsertDefault(const VisitDay& day, const QString& que311, const QString& que312, const QString& place)
{
    // Starts with the seven key columns of the day; the list appended below must therefore not
    // name a key column again.
    std::vector<db::Col> cols = day.cols();
    const QString none;
    const QString zero = QStringLiteral("0");
    // A choice "0" followed by four boxes "N", held together in one column.
    const QString choiceAndFour = QStringLiteral("0NNNN");
    // A choice "0", two boxes "N", then two further choices "0"; the position of a character tells
    // which entry it belongs to.
    const QString choiceTwoAndTwo = QStringLiteral("0NN00");
    cols.insert(cols.end(), {{"LICENO", none},
                             {"DOCTOR", none},
                             {"DOCTNM", none},
                             {"QUE011", zero},
                             {"QUE021", zero},
                             {"QUE031", zero},
                             {"QUE041", zero},
                             {"QUE051", zero},
                             {"QUE061", zero},
                             {"QUE071", "NNNNNN"},
                             {"QUE081", zero},
                             {"QUE091", zero},
                             {"QUE101", zero},
                             {"QUE111", zero},
                             {"QUE121", zero},
                             {"QUE131", zero},
                             {"QUE141", zero},
                             {"QUE151", zero},
                             {"QUE161", none},
                             {"QUE162", zero},
                             {"QUE171", zero},
                             {"QUE181", zero},
                             {"QUE191", zero},
                             {"QUE211", choiceTwoAndTwo},
                             {"QUE221", choiceTwoAndTwo},
                             {"QUE231", choiceTwoAndTwo},
                             {"QUE241", choiceAndFour},
                             {"QUE242", none},
                             {"QUE251", zero},
                             {"QUE261", zero},
                             {"QUE271", zero},
                             {"QUE281", zero},
                             {"QUE291", choiceAndFour},
                             {"QUE301", "NNNNNNN"},
                             {"QUE302", none},
                             {"QUE311", que311},
                             {"QUE312", que312}});
    Query q(Handling::DN, place);
    q.insert(IMPOLTOT, cols, Audit::Entry);
    return write(q);
}

int RIMPOLTOT::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMPOLTOT, updated(row), Audit::Edit);
    // The condition comes from the same row as the values, so a changed key in the row addresses
    // another record and does not move this one.
    q.where(db::keyOf(IMPOLTOT, row));
    return write(q);
}

void RIMPOLTOT::SaveRows(const std::vector<Row>& rows)
{
    // Passes the same two column functions that Insert and Update use, so that saving many rows
    // writes the same columns as saving one.
    questionnaire::SaveRows(IMPOLTOT, rows, &inserted, &updated);
}

int RIMPOLTOT::UpdateQue311Que312(const VisitDay& day, const QString& que311, const QString& que312)
{
    Query q(Handling::None);
    q.update(IMPOLTOT, {{"QUE311", que311}, {"QUE312", que312}}, Audit::Edit);
    q.where(day.cols());
    return write(q);
}

int RIMPOLTOT::UpdateDentist(const VisitDay& day, const QString& liceno, const QString& doctor, const QString& doctnm)
{
    Query q(Handling::None);
    q.update(IMPOLTOT, {{"LICENO", liceno}, {"DOCTOR", doctor}, {"DOCTNM", doctnm}}, Audit::Edit);
    q.where(day.cols());
    return write(q);
}

int RIMPOLTOT::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOLTOT);
    // The condition is built from the visit without ORDDAT, which leaves the date free to be
    // optional. For a visit with two examination dates, a given ORDDAT removes one row and an
    // empty one removes both.
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    return write(q);
}

int RIMPOLOOT::SelectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOLTOT.selectExcept({QVS_IMPOLTOT_NOT_EXCHANGED}) << "  FROM IMPOLTOT";
    q.where(day.cols());
    return readOne(q);
}

int RIMPOLOOT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.insert(IMPOLTOT, db::valuesExcept(row, {QVS_IMPOLTOT_NOT_EXCHANGED}), Audit::Entry);
    return write(q);
}

int RIMPOLOOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update(IMPOLTOT, db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS, QVS_IMPOLTOT_NOT_EXCHANGED}), Audit::Edit);
    q.where(db::keyOf(IMPOLTOT, row));
    return write(q);
}

QString ReadTextIMPOLTOT(const VisitDay& day, const QString& selector)
{
    // The list is positional: "TXT1" takes the first entry and "TXT3" the third, REMARK.
    // Reordering it would return a different text for the same selector.
    const char* column = examday::selectedColumn(selector, {"JUGTXT", "JUGTX2", "REMARK", "REMAK2"});
    return examday::readText("IMPOLTOT", column, day.cols(), {}, Handling::None);
}
