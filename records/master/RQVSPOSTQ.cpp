/*
 * Queues postings and records how far they have been sent. A row enters unsent and is listed by
 * ListUnsent until MarkSent stamps it. The updates go by POSTNO and name just the columns they
 * change, so a refusal leaves the sequence and digest in place for the next send.
 */
#include "records/master/RQVSPOSTQ.h"

#include "records/master/Counters.h"

using db::Audit;
using db::Handling;
using db::Query;

// The unsent postings are read by their empty sent stamp at every closing run.
QVS_DEFINE_TABLE(QVSPOSTQ, QVSPOSTQ_COLUMNS, db::Stamps::Entry, "POSTNO",
                 {{.name = "QVSPOSTQ_SND", .columns = "SNDDAT, POSTNO"}});

int RQVSPOSTQ::Insert(Row& row)
{
    // Zero padding makes text order the number order, which ListUnsent sorts by: "000000000009"
    // comes before "000000000010".
    row.POSTNO = QStringLiteral("%1").arg(IssueNumber(QStringLiteral("PST"), QStringLiteral("QVSPOSTQ")), 12, 10,
                                          QLatin1Char('0'));
    // A stamp left in a reused row would hide the new posting from ListUnsent.
    row.SNDDAT.clear();
    Query q(Handling::None);
    q.insert(QVSPOSTQ, db::values(row), Audit::Entry);
    return write(q);
}

int RQVSPOSTQ::ListUnsent()
{
    Query q(Handling::None);
    q << QVSPOSTQ.selectList() << "  FROM QVSPOSTQ"
      << " WHERE (SNDDAT IS NULL OR SNDDAT = '')";
    q.orderBy("POSTNO");
    return readList(q);
}

int RQVSPOSTQ::MarkSent(const QString& postno, const QString& snddat)
{
    Query q(Handling::None);
    // Clears the last refusal together with stamping, so a sent row carries no old error.
    q.update(QVSPOSTQ, {{"SNDDAT", snddat}, {"ERRTXT", QString()}}, Audit::Edit);
    q.where({{"POSTNO", postno}});
    return write(q);
}

int RQVSPOSTQ::MarkRefused(const QString& postno, const QString& errtxt)
{
    Query q(Handling::None);
    q.update(QVSPOSTQ, {{"ERRTXT", errtxt.left(250)}}, Audit::Edit);
    q.where({{"POSTNO", postno}});
    return write(q);
}

int RQVSPOSTQ::SetSequence(const QString& postno, const QString& seqnum)
{
    Query q(Handling::None);
    q.update(QVSPOSTQ, {{"SEQNUM", seqnum}}, Audit::Edit);
    q.where({{"POSTNO", postno}});
    return write(q);
}

int RQVSPOSTQ::SetPrevious(const QString& postno, const QString& preval)
{
    Query q(Handling::None);
    q.update(QVSPOSTQ, {{"PREVAL", preval}}, Audit::Edit);
    q.where({{"POSTNO", postno}});
    return write(q);
}
