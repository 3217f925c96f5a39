#include "screens/claims/TransmissionRun.h"
#include "platform/core/Config.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVOT.h"
#include "screens/claims/InstitutionCode.h"
#include "screens/claims/TransmissionXml.h"

#include <QDir>

namespace trx {

QString XmlDayFolder(const QString& today) { return qvs::dataPath(QStringLiteral("XmlFiles/") + today); }

InsurerFileDone RunInsurerFile(const InsurerFileRun& run)
{
    InsurerFileDone done;
    if (run.careCode.trimmed().isEmpty()) {
        done.message = claims::kNoInstitutionCodeMessage + kNoFileWritten;
        return done;
    }
    const QString stored = run.storedName.trimmed();
    done.newName = !run.reuseStored || stored.isEmpty();
    done.fileName = done.newName
                        ? XmlFileName(run.careCode, run.year, run.subsidised, run.today, DrawFileNumber(run.today))
                        : stored;
    const QString folder = XmlDayFolder(run.today);
    done.path = folder + QLatin1Char('/') + done.fileName;
    if (!QDir().mkpath(folder) || !WriteXmlFile(done.path, XmlFileLines(run.workplaceLines)))
        return done;
    done.written = true;

    db::TransactionScope tx;
    for (const VisitKey& key : run.visits)
        RIMRESVOT().UpdateFileName(key, done.fileName);
    for (const ClaimStamp& c : run.claims)
        RIMRESVOT().UpdateNrqClaim(c.key, c.NRQDAT, c.NRQAMT);
    tx.commit();
    return done;
}

}  // namespace trx
