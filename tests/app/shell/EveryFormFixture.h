#pragma once
// The fixture of the tests that open every registered screen and dialog: both
// databases with every table, one workplace, examinee, code and user, the main
// window at 1280x1024, every modal window answered, printing on fake printers;
// and the registered screens in groups of their menus.
#include "app/dialogs/SearchDialog.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Printers.h"
#include "support/DbFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace everyform {

// Printers that take every job and print nothing.
class SilentPrinters : public report::PrinterSystem {
public:
    SilentPrinters() { report::setPrinterSystem(this); }
    ~SilentPrinters() override { report::setPrinterSystem(nullptr); }
    QStringList printers() const override { return {QStringLiteral("Base"), QStringLiteral("Barcode")}; }
    QString defaultPrinter() const override { return QStringLiteral("Base"); }
    report::PrintJob print(const QString&, const report::Document&, const QString&) override
    {
        ++jobs;
        return {};
    }
    int jobs = 0;
};

// Answers every modal window that opens: a message box by its default (else
// first) button, a search dialog by a choice and by its close in turn, any
// other dialog by reject.
class Answerer : public QObject {
public:
    Answerer()
    {
        connect(&timer_, &QTimer::timeout, this, &Answerer::poll);
        timer_.start(10);
    }
    int searches = 0;
    bool choose = true;  // how the next search dialog is left

private:
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // One answer per window; one that stays open is answered again later.
        const qint64 at = w->property("everyFormAnsweredAt").toLongLong();
        if (at && clock_.elapsed() - at < 300)
            return;
        w->setProperty("everyFormAnsweredAt", qMax<qint64>(1, clock_.elapsed()));
        // From the event loop, not this timer, so that a window opened by the
        // answer is answered too.
        QMetaObject::invokeMethod(
            this, [this, w = QPointer<QWidget>(w)] {
                if (w && w->isVisible())
                    answer(w);
            },
            Qt::QueuedConnection);
    }
    void answer(QWidget* w)
    {
        if (QPointer<SearchDialog> s = qobject_cast<SearchDialog*>(w)) {
            ++searches;
            StringGrid* g = s->AdvStringGrid1;
            const auto found = [g] { return g->rowCount() > 1 && !g->cells(1, 1).trimmed().isEmpty(); };
            // The fixture's workplace, then its examinee, where nothing is listed yet.
            for (const char* word : {"한국", "홍길동"}) {
                if (!choose || found() || !s)
                    break;
                s->ed_search->setText(QString::fromUtf8(word));
                s->bbt_SelectClick();
            }
            if (!s)
                return;
            if (choose && found()) {
                g->setCurrentCell(1, 1);
                s->bbt_choiceClick();
            } else {
                s->close();
            }
            if (s && s->isVisible())
                s->reject();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* b = box->defaultButton();
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b)
                b->click();
            else
                box->reject();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
            return;
        }
        w->close();
    }
    QTimer timer_;
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
};

class Fixture : public DbTest {
protected:
    QStringList tables() const override
    {
        QStringList names;
        for (const db::Table* t : db::Schema::tables())
            names << t->name();
        return names;
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::Config::reset();
        qvs::Config::setValue(QStringLiteral("DataFolder"), dir_->path());
        put("IMCUSTMT", {{"CUSTCD", "C00001"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P00000001"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"},
                         {"SEXTYP", "M"}, {"BITDAT", "19800101"}, {"CUSTCD", "C00001"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "1"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        put("IMUSERMT", {{"USERID", "TESTER"}, {"USERNM", "시험자"}, {"USERLV", "1"}});
        G_UserLevel = QStringLiteral("1");
        G_UserName = QStringLiteral("시험자");
        qvs::setMessageSink([](qvs::MessageKind, const QString&) {});
        qvs::setQuestionSink([](const QString&) { return true; });
        main_ = std::make_unique<TQVSIEXMF>();
        main_->show();
        // After the show, which maximises the window on the (small) offscreen screen.
        main_->setWindowState(Qt::WindowNoState);
        main_->setGeometry(0, 0, 1280, 1024);
        settleAll();
    }
    void TearDown() override
    {
        main_.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->deleteLater();
        settleAll();
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        qvs::Config::reset();
        DbTest::TearDown();
    }
    static void settleAll()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Previews and other modeless windows a form left open.
    void closeStrayWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main_.get() && w->isVisible() && !w->isAncestorOf(main_.get()))
                w->close();
        settleAll();
    }

    std::unique_ptr<TQVSIEXMF> main_;
    Answerer answers_;
    SilentPrinters printers_;
};

// The registered screens in groups of their menus, so that each group runs
// on its own; a form of a prefix not named here runs with the others.
inline const QStringList kGroups[] = {{"IMA"}, {"IMD"}, {"CON", "RLT", "EXM"}, {"JUG"}, {"PRN"}, {"CLO", "HEL"}};

inline QStringList everyFormScreens(const QStringList& prefixes)
{
    QStringList out;
    for (const QString& form : qvs::ScreenRegistry::forms()) {
        bool named = false, mine = false;
        for (const QStringList& g : kGroups)
            for (const QString& p : g)
                if (form.startsWith(p)) {
                    named = true;
                    mine = mine || prefixes.contains(p);
                }
        if (prefixes.isEmpty() ? !named : mine)
            out << form;
    }
    out.sort();
    return out;
}

}  // namespace everyform
