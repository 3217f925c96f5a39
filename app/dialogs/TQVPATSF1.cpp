#include "app/dialogs/TQVPATSF1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RIMUSERMT.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <memory>

namespace {

TQVPATSF1* g_instance = nullptr;

constexpr int kCols = 23;  // ten shown, 10 to 22 hidden

// "YYMMDD-NNNNNNN" as the grid shows a resident number.
QString dashedResidentNo(const QString& resno)
{
    return resno.left(6) + u'-' + resno.mid(6, 7);
}

}  // namespace

TQVPATSF1::TQVPATSF1(QWidget* owner)
    : SearchDialog(owner, QStringLiteral("QVPATSF1"), QSize(692, 316), kCols,
                   {34, 58, 70, 100, 90, 150, 120, 120, 120, 149})
{
    setWindowTitle(QStringLiteral("수진자정보조회 - QVPATSF1"));
    const char* headers[] = {"순번",     "수진번호", "수진자명", "주민등록번호", "보험증번호",
                             "사업장명", "부서명",   "전화번호", "휴대전화",     "이메일"};
    for (int c = 0; c < 10; ++c)
        AdvStringGrid1->setCells(c, 0, QString::fromUtf8(headers[c]));
    g_instance = this;
}

TQVPATSF1::~TQVPATSF1()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TQVPATSF1* TQVPATSF1::instance()
{
    return g_instance;
}

void TQVPATSF1::Lookup(const QString& text, const QString& mode)
{
    // An open dialog (a lookup from inside its own run) is driven as it is;
    // otherwise this lookup owns a new one and frees it when done.
    std::unique_ptr<TQVPATSF1> own;
    TQVPATSF1* dlg = g_instance;
    if (!dlg) {
        own = std::make_unique<TQVPATSF1>();
        dlg = own.get();
    }
    dlg->ed_search->setText(text.trimmed());
    dlg->SearchMode = mode;
    if (dlg->searchText().isEmpty()) {
        dlg->exec();
        return;
    }
    dlg->bbt_SelectClick();
    if (dlg->RowsFound >= 2)
        dlg->exec();
    else if (dlg->RowsFound == 1)
        dlg->bbt_choiceClick();
    else
        dlg->finish(QDialog::Rejected);
}

void TQVPATSF1::finish(int result)
{
    if (isVisible())
        done(result);
    else
        setResult(result);
}

void TQVPATSF1::showEvent(QShowEvent* e)
{
    SearchDialog::showEvent(e);
    FormShow();
}

void TQVPATSF1::FormShow()
{
    clearResults();
    ed_search->setFocus();
    ed_search->selectAll();
}

void TQVPATSF1::closeEvent(QCloseEvent* e)
{
    if (g_instance == this)
        g_instance = nullptr;
    SearchDialog::closeEvent(e);
}

bool TQVPATSF1::FormKeyDown(QObject* source, int key)
{
    if (key == Qt::Key_F5) {
        bbt_SelectClick();
        return true;
    }
    if (source == AdvStringGrid1 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        bbt_choice->click();
        return true;
    }
    return false;
}

QString TQVPATSF1::applyQuestion(int row) const
{
    return u'[' + AdvStringGrid1->cells(1, row) + u' ' + AdvStringGrid1->cells(2, row) +
           QStringLiteral("] 자료를 적용하시겠습니까?.");
}

void TQVPATSF1::bbt_SelectClick()
{
    G_RetCode.clear();
    G_RetName.clear();
    const QString text = searchText();
    if (text.isEmpty()) {
        say(QStringLiteral("검색어가 없습니다."));
        ed_search->setFocus();
        ed_search->selectAll();
        return;
    }
    kit::BusyCursor busy;

    // Columns 0 to 22 of data row i + 1; the grid is not cleared first.
    const auto fill = [this](int n, const std::function<QStringList(int)>& row) {
        AdvStringGrid1->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const QStringList cols = row(i);
            for (int c = 0; c < cols.size(); ++c)
                AdvStringGrid1->setCells(c, i + 1, cols[c]);
        }
    };
    int n;
    if (SearchMode == QLatin1String("USER")) {
        RIMUSERMT r;  // the password is not shown, nor handed on
        n = r.ListByNameOrId(text, QString());
        if (n != -1)
            fill(n, [&](int i) {
                return QStringList{QString::number(i + 1),
                                   r.USERID[i],
                                   r.USERNM[i],
                                   dashedResidentNo(r.RESNO[i]),
                                   r.INSUNO[i],
                                   r.TELNO1[i],
                                   r.TELNO2[i],
                                   r.EMAIL[i],
                                   QString(),
                                   QString(),
                                   r.RESNO[i],
                                   r.BITDAT[i],
                                   r.ZIPCOD[i],
                                   r.ADDRS1[i],
                                   r.ADDRS2[i],
                                   QString(),
                                   r.LICENO[i],
                                   r.DEPTCD[i],
                                   r.DEPTNM[i],
                                   r.IPSADT[i],
                                   r.JNIPDT[i],
                                   QString(),
                                   QString()};
            });
    } else {
        RIMPATBAT r;
        n = r.ListByNameOrNumber(text, QString(), QString());
        if (n != -1)
            fill(n, [&](int i) {
                return QStringList{QString::number(i + 1),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   dashedResidentNo(r.RESNO[i]),
                                   r.INSUNO[i],
                                   r.CUSTNM[i],
                                   r.DEPTNM[i],
                                   r.TELNO1[i],
                                   r.TELNO2[i],
                                   r.EMAIL[i],
                                   r.RESNO[i],
                                   r.BITDAT[i],
                                   r.ZIPCOD[i],
                                   r.ADDRS1[i],
                                   r.ADDRS2[i],
                                   r.CUSTCD[i],
                                   r.CUSTNM[i],
                                   r.EMPNUM[i],
                                   r.DEPTNM[i],
                                   r.TELNO3[i],
                                   r.TELNO4[i],
                                   r.IPSADT[i],
                                   r.JNIPDT[i]};
            });
    }
    if (n == -1) {
        StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    showCount(n);
    RowsFound = n;
}

void TQVPATSF1::bbt_choiceClick()
{
    const int row = currentRow();
    const auto cell = [&](int c) { return AdvStringGrid1->cells(c, row); };
    G_RetCode = cell(1);
    G_RetName = cell(2);
    G_RetText3.clear();
    G_RetItems[1] = ReplaceChar(cell(3), QStringLiteral("-"), QString());
    G_RetItems[2] = cell(4);
    // Items 3 to 17: columns 7, 8, 9 and 11 to 22.
    const int cols[] = {7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int k = 0; k < 15; ++k)
        G_RetItems[size_t(k + 3)] = cell(cols[k]);
    finish(QDialog::Accepted);
}
