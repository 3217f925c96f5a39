/*
 * Prints one visit's result notice from the dialog's dynamic properties, in one of two layouts
 * chosen by the examination year. The older layout gets a request put together here from
 * properties and record reads; the newer one gets the visit key and reports a reason through its
 * error argument. Both paths fill the same OutputResult, so the properties and the dialog result
 * are set once, at the end.
 */
#include "reports/TJUG041F2.h"

#include <QDate>
#include "app/shell/DialogRegistry.h"
#include "platform/core/Format.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RIMUSERMT.h"
#include "reports/LifeOlderNotice.h"
#include "reports/LifeSecondNotice.h"

namespace {

const qvs::DialogRegistrar jug041f2Registration("JUG041F2", [](QWidget* parent) -> QDialog* {
    return new TJUG041F2(parent);
});

}  // namespace

TJUG041F2::TJUG041F2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("생애전환기 결과통보 - JUG041F2"));
}

int TJUG041F2::exec()
{
    // A property that was never set reads as an empty text, not as an error.
    auto text = [this](const char* name) { return property(name).toString(); };
    const VisitDay day(VisitKey{.PATNUM = text("PATNUM"),
                                .EXMDAT = text("EXMDAT"),
                                .EXMSBK = text("EXMSBK"),
                                .EXMTYP = text("EXMTYP"),
                                .EXMKND = text("EXMKND"),
                                .EXMSEQ = text("EXMSEQ")},
                       text("ORDDAT"));
    const bool preview = property("preview").toBool();
    bool yearOk = false;
    // toInt() gives 0 for text that is no number, and 0 is below 2009, so yearOk has to be tested
    // as well. "2008" takes the older layout; "2009" and an empty year take the newer one.
    const int year = text("examYear").trimmed().toInt(&yearOk);
    report::OutputResult out;
    QString error;
    if (yearOk && year < 2009) {
        // The older layout: from the screen's controls, the examinee and the doctor.
        lifeoldnotice::Request r{.name = text("patnme"),
                                 .workplaceName = text("custnm"),
                                 .orddat = fmt::Dashed(day.ORDDAT),
                                 .jugdat = text("judgeDate").isEmpty() ? QString() : fmt::Dashed(text("judgeDate")),
                                 .prndat = lifeoldnotice::NoticeDate(text("judgeDate")),
                                 .doctorCode = text("doctor"),
                                 .shownTabs = property("shownTabs").toStringList(),
                                 .controls = lifesheet::ControlsOf(property("controls").toMap())};
        // The screen's resident number and department are fallbacks. An examinee record that is
        // found replaces both, even where its own fields are empty.
        QString resno = text("resno");
        r.department = text("deptnm");
        RIMPATBAT examinee;
        if (examinee.SelectByKey(day.PATNUM, {}) > 0) {
            r.department = examinee.DEPTNM;
            resno = examinee.RESNO;
        }
        // Has to follow the examinee read, which may have replaced resno.
        r.resident = lifeoldnotice::ResidentText(resno, text("sextyp"), text("agetyp"));
        RIMUSERMT user;
        if (!r.doctorCode.isEmpty() && user.SelectByKey(r.doctorCode) > 0) {
            r.doctorName = user.USERNM;
            r.licence = user.LICENO;
        }
        // The order matters: entries 0, 1 and 2 are read with the keys "6", "7" and "8". A scale
        // without a record keeps its nullopt, which tells it apart from a record with an empty
        // answer.
        std::optional<QString>* scales[] = {&r.depression20, &r.depression15, &r.cognition};
        for (int i = 0; i < 3; ++i) {
            RIMPOLL7T a;
            if (a.SelectByKey(day, QString::number(6 + i)) > 0)
                *scales[i] = QString(a.QUEVAL);
        }
        out = lifeoldnotice::Print(r, preview);
    } else {
        const lifenotice::Request r{.day = day,
                                    .name = text("patnme"),
                                    .sex = text("sextyp"),
                                    .age = text("agetyp"),
                                    .examYear = text("examYear"),
                                    .judgeDate = text("judgeDate"),
                                    .workplaceName = text("custnm"),
                                    .workplaceCode = text("custcd"),
                                    .doctorCode = text("doctor"),
                                    .noticeDate = property("noticeDate").toDate(),
                                    .preview = preview};
        out = lifenotice::Print(r, &error);
    }
    // Written on both paths, so the text of an earlier exec() does not remain.
    setProperty("error", error);
    setProperty("summary", out.summary());
    return out.reachedPrinter() ? Accepted : Rejected;
}
