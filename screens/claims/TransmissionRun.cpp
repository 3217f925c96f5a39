#include "screens/claims/TransmissionRun.h"
#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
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
    // The day's number is drawn inside the stamps' transaction: a run that writes
    // no file hands it back, and the next run takes it.
    db::TransactionScope tx;
    done.fileName = done.newName
                        ? XmlFileName(run.careCode, run.year, run.subsidised, run.today, DrawFileNumber(run.today))
                        : stored;
    const QString folder = XmlDayFolder(run.today);
    done.path = folder + QLatin1Char('/') + done.fileName;
    if (!qvs::makeFolder(folder, &done.failure)) {
        done.failure.path = done.path;
        return done;
    }
    // Written whole under a temporary name first; renamed over an older file of
    // the name only inside the stamps' transaction, and taken back (the older
    // file restored) unless they commit. A failure leaves no new file.
    qvs::SafeFile file(done.path);
    done.failure = WriteXmlFile(file, XmlFileLines(run.workplaceLines));
    if (done.failure.failed())
        return done;

    for (const VisitKey& key : run.visits)
        RIMRESVOT().UpdateFileName(key, done.fileName);
    for (const ClaimStamp& c : run.claims)
        RIMRESVOT().UpdateNrqClaim(c.key, c.NRQDAT, c.NRQAMT);
    qvs::FilePlacement placed;
    if (!placed.place(file)) {
        done.failure = file.failure();
        return done;
    }
    tx.commit();
    placed.keep();
    done.written = true;
    return done;
}

}  // namespace trx
