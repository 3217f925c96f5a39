#pragma once
// The eligibility look-up page of one examinee: shows the insurance corporation's
// page for the examinee of the visit open on the reception screen and, on "적용",
// reads the values from the page shown, stores them (examinee, workplace, visit)
// and hands them to the opening screen through `applied`.
//
//   auto* page = TQVSINDF1::Open(request);
//   connect(page, &TQVSINDF1::applied, this, &TIMD010F1::copyEligibility);
//
// The page is read over HTTP from the configured addresses and shown as received;
// the resident number in its address is never written to a log or a message.
#include <QNetworkAccessManager>
#include <QPointer>
#include <QWidget>
#include <memory>
#include "app/dialogs/EligibilityPage.h"

class QNetworkReply;
namespace Ui {
class TQVSINDF1;
}

class TQVSINDF1 : public QWidget {
    Q_OBJECT
public:
    // A new page for the request, an MDI child of the main window when there is
    // one, shown (not modal); every call makes another.
    static TQVSINDF1* Open(const eligibility::Request& request);
    // The page created last, until it closes.
    static TQVSINDF1* instance();

    explicit TQVSINDF1(const eligibility::Request& request, QWidget* parent = nullptr);
    ~TQVSINDF1() override;

    // The body of the page shown now, as received; empty before one arrives or
    // after a page failed to load.
    const QString& pageText() const { return page_; }

signals:
    // "적용" stored these values.
    void applied(const eligibility::Values& values);
    // A requested page arrived (ok) or could not be loaded.
    void pageLoaded(bool ok);

public slots:
    void FormShow();
    void bbt_SelectClick();
    void bbt_acceptClick();
    void bbt_ExitClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void navigate(const QUrl& page);
    void received(QNetworkReply* reply);
    void say(const QString& text);

    std::unique_ptr<Ui::TQVSINDF1> ui;
    eligibility::Request request_;
    QNetworkAccessManager net_;
    QPointer<QNetworkReply> reply_;
    QString page_;
    bool shown_ = false;
};
