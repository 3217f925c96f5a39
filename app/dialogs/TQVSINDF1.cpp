/*
 * Loads an examinee's eligibility page over HTTP, shows it, and on request stores the values read
 * from it. The first show queues FormShow, which requests the link page, while the search button
 * requests the eligibility page; both go through navigate, and received puts the answer into page_
 * and the view. bbt_acceptClick scans page_, stores the mapped values and then emits applied. One
 * request counts at a time: a new one replaces the one under way.
 */
#include "app/dialogs/TQVSINDF1.h"
#include "ui_TQVSINDF1.h"

#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "app/kit/ScreenHost.h"
#include "platform/db/Errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QNetworkReply>
#include <QTimer>

namespace {

// A QPointer, so it turns null by itself if the page is destroyed without a close event.
QPointer<TQVSINDF1> g_eligibilityPage;

// A page that has not arrived by then is given up (the view keeps what it showed).
constexpr int kPageTimeoutMs = 30000;

// What a user types into the two edits is kept in capitals.
void keepUpperCase(QLineEdit* edit)
{
    // textEdited fires for the user's typing but not for setText, so the setText below does not
    // call this handler again. setText moves the cursor to the end, hence the saved position.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

}  // namespace

// The page deletes itself on close, so callers should not keep a plain pointer beyond that.
// Loading starts from a zero timer after the show, which leaves the caller time to connect to the
// signals of the returned page.
TQVSINDF1* TQVSINDF1::Open(const eligibility::Request& request)
{
    auto* page = new TQVSINDF1(request);
    if (kit::ScreenHost* host = kit::MainHost()) {
        host->showCentred(page);
    } else {
        page->show();
    }
    return page;
}

TQVSINDF1* TQVSINDF1::instance()
{
    return g_eligibilityPage;
}

TQVSINDF1::TQVSINDF1(const eligibility::Request& request, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TQVSINDF1>()), request_(request)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Later requests and the store read the number and name from these edits, so the user's
    // corrections count; the year and the visit key stay those of the request.
    ui->ed_resnum->setText(request.residentNo);
    ui->ed_patnme->setText(request.name);
    keepUpperCase(ui->ed_resnum);
    keepUpperCase(ui->ed_patnme);
    ui->ed_resnum->installEventFilter(this);
    ui->ed_patnme->installEventFilter(this);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TQVSINDF1::bbt_SelectClick);
    connect(ui->bbt_accept, &QPushButton::clicked, this, &TQVSINDF1::bbt_acceptClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TQVSINDF1::bbt_ExitClick);
    g_eligibilityPage = this;
}

TQVSINDF1::~TQVSINDF1()
{
    // abort() emits finished(), so received() may still run here. It needs ui and the members,
    // which exist until this body ends.
    if (reply_)
        reply_->abort();
}

void TQVSINDF1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    // After the window is up, as a page load would start.
    QTimer::singleShot(0, this, &TQVSINDF1::FormShow);
}

void TQVSINDF1::closeEvent(QCloseEvent* e)
{
    // Deletion follows the close event later, so the pointer is cleared here already. An older
    // page that closes must not clear the pointer to a newer one.
    if (g_eligibilityPage == this)
        g_eligibilityPage = nullptr;
    QWidget::closeEvent(e);
}

// The zero timer selects after the edit has handled the release itself, as the event is still
// passed on.
bool TQVSINDF1::eventFilter(QObject* watched, QEvent* e)
{
    // A click in either edit selects its whole text.
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, e);
}

void TQVSINDF1::FormShow()
{
    navigate(eligibility::linkPageAddress(eligibility::portalAddress(), request_.year, ui->ed_resnum->text(),
                                          ui->ed_patnme->text()));
}

void TQVSINDF1::bbt_SelectClick()
{
    navigate(eligibility::eligibilityPageAddress(eligibility::siteAddress(), request_.year, ui->ed_resnum->text(),
                                                 ui->ed_patnme->text()));
}

void TQVSINDF1::navigate(const QUrl& page)
{
    if (reply_) {
        // Disconnecting comes first because abort() emits finished(), and received() would then
        // report the replaced request as a failed page. With received() cut off, the deletion is
        // also up to this method.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    if (page.isEmpty()) {
        say(QStringLiteral("공단 조회 주소가 설정되어 있지 않습니다."));
        emit pageLoaded(false);
        return;
    }
    QNetworkRequest request(page);
    request.setTransferTimeout(kPageTimeoutMs);
    reply_ = net_.get(request);
    // The lambda keeps its own pointer to the reply, so received() can tell whether it is still
    // the current one.
    connect(reply_, &QNetworkReply::finished, this, [this, reply = reply_.data()] { received(reply); });
    say(QStringLiteral("공단 화면을 불러오는 중입니다."));
}

void TQVSINDF1::received(QNetworkReply* reply)
{
    // deleteLater, because this runs inside the reply's own signal; the reply stays readable until
    // control returns to the event loop.
    reply->deleteLater();
    if (reply != reply_)
        return;
    reply_ = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        // The reply's own error text names the address, and with it the resident number.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Emptied so that "적용" cannot take values from the page shown before. Without any HTTP
        // answer the status is 0 and the message leaves the code out; a 404 reads "(HTTP 404)".
        page_.clear();
        ui->WebBrowser1->clear();
        say(status > 0 ? QStringLiteral("공단 화면을 불러오지 못했습니다. (HTTP %1)").arg(status)
                       : QStringLiteral("공단 화면을 불러오지 못했습니다."));
        emit pageLoaded(false);
        return;
    }
    page_ = eligibility::pageBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    ui->WebBrowser1->setHtml(page_);
    say({});
    emit pageLoaded(true);
}

void TQVSINDF1::say(const QString& text)
{
    if (text.isEmpty())
        ui->StatusBar1->clearMessage();
    else
        ui->StatusBar1->showMessage(text);
}

void TQVSINDF1::bbt_acceptClick()
{
    const QString residentNo = ui->ed_resnum->text().trimmed();
    const QString name = ui->ed_patnme->text().trimmed();
    if (residentNo.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("주민등록번호가 없습니다."));
        ui->ed_resnum->setFocus();
        ui->ed_resnum->selectAll();
        return;
    }
    if (name.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnme->setFocus();
        ui->ed_patnme->selectAll();
        return;
    }
    // The values come from the text kept in page_, not from the view, and the trimmed name in the
    // edit is passed along for the scan.
    const eligibility::PageValues page = eligibility::scanPage(page_, name);
    // Not the examinee's eligibility page (none shown, person not found, another
    // layout): storing its empty values would overwrite the examinee's with defaults.
    if (!page.readable) {
        qvs::showMessage(this, QStringLiteral("공단자료를 읽을 수 없습니다. 수진자의 자격조회 화면을 확인하십시오."));
        return;
    }
    const eligibility::Values values = eligibility::mapValues(page, request_.key.EXMKND);
    try {
        // If storing throws, the error is shown and applied is not emitted, so the opening screen
        // never copies values that were not stored.
        eligibility::storeValues(request_, residentNo, values);
    } catch (const std::exception& e) {
        qvs::showError(e);
        return;
    }
    qvs::showMessage(this, QStringLiteral("자료가 정상적으로 저장되었습니다."));
    emit applied(values);
}

void TQVSINDF1::bbt_ExitClick()
{
    // Inside the main window the page sits in an MDI frame. Closing the frame closes the page with
    // it, so closeEvent runs either way and no empty frame is left.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
