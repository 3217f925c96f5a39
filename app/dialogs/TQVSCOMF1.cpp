/*
 * Offers rows to pick from for the 27 search kinds 0 to 26, with SearchKind deciding everything
 * else. It indexes kKinds for the title and headers and selects the record class that
 * bbt_SelectClick queries. Each row carries its visible text in columns 0 to 2 and further fields
 * in columns 4 to 25, and bbt_choiceClick copies all of them into the G_Ret... results before
 * accepting. The kind, text and filter codes must be set before the dialog is first shown, because
 * FormShow runs on that show and may start a search at once.
 */
#include "app/dialogs/TQVSCOMF1.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <functional>

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMCJUGPT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMDEPTMT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMUSERMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/master/RQVSZIPMT.h"
#include "records/master/RSTACODMT.h"

namespace {

struct Kind {
    const char* suffix;  // padded to 18 bytes (16 for kinds 13 and 14)
    const char* headers[3];
    // False for kinds 3, 11 and 22, which open with an empty grid and wait for the search button
    // or F5.
    bool searchOnShow;
};

// Indexed directly by SearchKind, so the order of the entries is the numbering of the kinds. A new
// kind goes at the end, together with a higher kLastKind and a branch in bbt_SelectClick or
// isCodeKind.
const Kind kKinds[] = {
    {" : 사업장명       ", {"코드", "사업장명", "비고"}, true},       // 0 (only with a start text)
    {" : 대표자명       ", {"대표자명", "사업장명", "비고"}, true},   // 1 (only with a start text)
    {" : 묶음명         ", {"코드", "묶음명", "비고"}, true},         // 2
    {" : 주소찾기       ", {"우편번호", "주소", "비고"}, false},      // 3
    {" : 부서명         ", {"코드", "부서명", "비고"}, true},         // 4
    {" : 사용자찾기     ", {"아이디", "사용자", "주민번호"}, true},   // 5
    {" : 검사항목       ", {"코드", "검사항목", "비고"}, true},       // 6
    {" : 유해요인       ", {"코드", "코드명", "비고"}, true},         // 7
    {" : 유해요인       ", {"코드", "코드명", "비고"}, true},         // 8
    {" : 산업코드       ", {"코드", "코드명", "비고"}, true},         // 9
    {" : 묶음명         ", {"코드", "묶음명", "비고"}, true},         // 10
    {" : 표준직업분류   ", {"코드", "표준직업분류", "비고"}, false},  // 11
    {" : 표준산업분류   ", {"코드", "표준산업분류", "비고"}, true},   // 12
    {" : 공단소견/조치", {"코드", "공단소견", "비고"}, true},         // 13
    {" : 공단소견/조치", {"코드", "공단조치", "비고"}, true},         // 14
    {" : 판정소견       ", {"코드", "판정소견", "조치사항"}, true},   // 15
    {" : 판정소견       ", {"코드", "판정소견", "조치사항"}, true},   // 16
    {" : 업태           ", {"코드", "코드명", "비고"}, true},         // 17
    {" : 업종           ", {"코드", "코드명", "비고"}, true},         // 18
    {" : 직종           ", {"코드", "코드명", "비고"}, true},         // 19
    {" : 공정명         ", {"코드", "코드명", "비고"}, true},         // 20
    {" : 설문내용       ", {"코드", "설문내용", "비고"}, true},       // 21
    {" : 장기명         ", {"코드", "장기명", "비고"}, false},        // 22
    {" : 지방관서       ", {"코드", "코드명", "비고"}, true},         // 23
    {" : 지도원         ", {"코드", "코드명", "비고"}, true},         // 24
    {"", {"코드", "코드명", "비고"}, true},                           // 25
    {" : 병원명         ", {"코드", "병원명", "비고"}, true},         // 26
};
// Upper bound for indexing kKinds; FormShow and bbt_SelectClick both test against it.
constexpr int kLastKind = 26;
// Item n, counted from 1, lies in column n + 3: item 1 in column 4, item 22 in column 25. setRow
// and bbt_choiceClick both depend on this shift. Column 3 is not written here.
constexpr int kItems = 22;  // columns 4 to 25

// The kinds that list codes of the code-table group named by SearchCode1.
bool isCodeKind(int kind)
{
    // True for 7, 12 to 14 and 17 to 26. Kinds 15 and 16 fall inside the range but have record
    // classes of their own.
    return kind == 7 || (kind >= 12 && kind <= 26 && kind != 15 && kind != 16);
}

// "123-45-67890 => address": the business number in its three parts, then the address.
QString workplaceRemark(const QString& saupno, const QString& addrs1, const QString& addrs2)
{
    return fmt::BusinessNumber(saupno) + QStringLiteral(" => ") + addrs1 + u' ' + addrs2;
}

}  // namespace

TQVSCOMF1::TQVSCOMF1(QWidget* owner)
    : SearchDialog(owner, QStringLiteral("QVSCOMF1"), QSize(692, 366), 4 + kItems, {60, 300, 310})
{
    setWindowTitle(QStringLiteral("QVSCOMF1"));
}

void TQVSCOMF1::showEvent(QShowEvent* e)
{
    SearchDialog::showEvent(e);
    // Qt sends a show event each time a hidden dialog is shown again. FormShow appends to the
    // current title, so a second run would repeat the suffix; the flag confines this path to the
    // first show.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TQVSCOMF1::FormShow()
{
    clearResults();
    // Default headers, which remain when the kind is above kLastKind and the method returns before
    // reading the table.
    setHeaders(QStringLiteral("코드"), QStringLiteral("코드명"), QStringLiteral("비고"));
    ClearGrid(AdvStringGrid1);
    ed_search->setText(SearchText);
    ed_search->setFocus();
    ed_search->selectAll();
    if (SearchKind > kLastKind)
        return;
    const Kind& k = kKinds[SearchKind];
    setWindowTitle(windowTitle() + QString::fromUtf8(k.suffix));
    setHeaders(QString::fromUtf8(k.headers[0]), QString::fromUtf8(k.headers[1]), QString::fromUtf8(k.headers[2]));
    // Kinds 0 and 1 search on opening only when the caller gave a text: kind 1 with an empty text
    // waits, kind 2 with an empty text lists at once.
    const bool startText = SearchKind > 1 || !SearchText.isEmpty();
    if (k.searchOnShow && startText)
        bbt_SelectClick();
}

bool TQVSCOMF1::FormKeyDown(QObject*, int key)
{
    if (key == Qt::Key_F2) {
        bbt_choiceClick();
        return true;
    }
    if (key == Qt::Key_F5) {
        bbt_SelectClick();
        return true;
    }
    return false;
}

QString TQVSCOMF1::applyQuestion(int row) const
{
    return AdvStringGrid1->cells(1, row) + QStringLiteral("\n\n") + AdvStringGrid1->cells(2, row) +
           QStringLiteral("\n\n자료를 적용하시겠습니까?.");
}

void TQVSCOMF1::setRow(int row, const QString& code, const QString& name, const QString& remark,
                       const QStringList& items)
{
    AdvStringGrid1->setCells(0, row, code);
    AdvStringGrid1->setCells(1, row, name);
    AdvStringGrid1->setCells(2, row, remark);
    // Items past the 22nd are dropped. A shorter list leaves the remaining columns untouched, so
    // they rely on the ClearGrid call that starts each search.
    for (int k = 0; k < items.size() && k < kItems; ++k)
        AdvStringGrid1->setCells(4 + k, row, items[k]);
}

void TQVSCOMF1::bbt_SelectClick()
{
    ClearGrid(AdvStringGrid1);
    G_RetCode.clear();
    G_RetName.clear();
    const int kind = SearchKind;
    const QString text = searchText();
    // Only this kind insists on a text; the others pass an empty one on to their record class. The
    // grid and the last result are already cleared by now.
    if (kind == 3 && text.isEmpty()) {
        say(QStringLiteral("검색어가 없습니다."));
        ed_search->setFocus();
        ed_search->selectAll();
        return;
    }
    // The current year is stored in the member itself, so later searches in this dialog reuse it.
    // A year set by the caller is kept.
    if ((kind == 6 || kind == 10) && SearchCode2.isEmpty())
        SearchCode2 = qvs::today().toString(QStringLiteral("yyyy"));
    // These kinds have no listing: the search ends with the grid cleared and the status bar
    // unchanged.
    if (kind == 8 || kind == 9 || kind > kLastKind)
        return;

    kit::BusyCursor busy;
    // Each kind lists with its record class; row i + 1 is filled from element i.
    const auto list = [this](int n, const std::function<void(int)>& fillRow) {
        // The list calls report "nothing found" as -1, not 0. The grid then stays as ClearGrid
        // left it.
        if (n == -1) {
            StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
            return;
        }
        // One row more than the records, for the header: 3 records give 4 rows, and element 0 goes
        // to row 1.
        AdvStringGrid1->setRowCount(n + 1);
        for (int i = 0; i < n; ++i)
            fillRow(i);
        showCount(n);
    };
    // In each branch the record object's list call is an argument of list(), so its arrays are
    // filled before fillRow reads them. The row lambdas hold that local object by reference, which
    // is sound because list() uses them only during the call.
    switch (kind) {
    case 0: {
        RIMCUSTMT r;
        // This kind and kind 6 fill all 22 items; a further one would be cut off by setRow unless
        // kItems grows.
        list(r.ListForSearchDialog(text, SearchCode1, QStringLiteral("Y")), [&](int i) {
            setRow(
                i + 1, r.CUSTCD[i], r.CUSTNM[i], workplaceRemark(r.SAUPNO[i], r.ADDRS1[i], r.ADDRS2[i]),
                {r.CUSTYP[i], r.SAUPNO[i], r.CEONME[i], r.CEMAIL[i], r.ZIPCOD[i], r.ADDRS1[i], r.ADDRS2[i], r.TELNO1[i],
                 r.TELNO2[i], r.FAXSNO[i], r.INDCOD[i], r.UPJOCD[i], r.UPTECD[i], r.SANJCD[i], r.JBGSCD[i], r.JIDOCD[i],
                 r.OPENNO[i], r.STADAT[i], r.MANCNT[i], r.WOMCNT[i], r.NATITP[i], r.CONTA1[i]});
        });
        break;
    }
    // Column 0 holds the CEONME value here, so G_RetCode returns that and not a workplace code.
    // The caller finds CUSTCD in G_RetItems[1].
    case 1: {
        RIMCUSTMT r;
        // The filter code comes before the text here, the reverse of kind 0.
        list(r.ListByCeoName(SearchCode1, text), [&](int i) {
            setRow(i + 1, r.CEONME[i], r.CUSTNM[i], workplaceRemark(r.SAUPNO[i], r.ADDRS1[i], r.ADDRS2[i]),
                   {r.CUSTCD[i], r.SAUPNO[i]});
        });
        break;
    }
    case 2: {
        RIMPAKCMT r;
        list(r.ListForSearch(SearchCode1, SearchCode2, SearchCode3, text, QString()), [&](int i) {
            setRow(i + 1, r.PKGCOD[i], r.PKGNME[i], QString(),
                   {r.CUSTCD[i], r.EXMKND[i], r.EXMSEQ[i], r.STADAT[i], r.ENDDAT[i], r.PKGAMT[i], r.CSTAMT[i],
                    r.INSAMT[i], r.PKGTYP[i]});
        });
        break;
    }
    case 3: {
        RQVSZIPMT r;
        list(r.ListByDong(text),
             [&](int i) { setRow(i + 1, r.ZIPCOD[i], r.SIDO[i] + u' ' + r.GUGUN[i] + u' ' + r.DONG[i], r.BUNJI[i]); });
        break;
    }
    case 4: {
        RIMDEPTMT r;
        list(r.ListByNameOrCode(text, QString()), [&](int i) {
            setRow(i + 1, r.DEPTCD[i], r.DEPTNM[i], QString(), {r.USETYP[i], r.WOKTYP[i], r.WOKTIM[i], r.NOXTIM[i]});
        });
        break;
    }
    case 5: {
        RIMUSERMT r;
        list(r.ListByNameOrId(text, QString()), [&](int i) {
            setRow(i + 1, r.USERID[i], r.USERNM[i], r.LICENO[i] + QStringLiteral(" - ") + r.LICNME[i]);
        });
        break;
    }
    case 6: {
        RQVSITEMT r;
        // The text precedes SearchCode1 in this call, while kind 10 passes SearchCode1 first. Both
        // take the year from SearchCode2.
        list(r.ListByNameOrCode(SearchCode2, text, SearchCode1, QString()), [&](int i) {
            setRow(
                i + 1, r.EXMCOD[i], r.EXMNMK[i], QString(),
                {r.EXMNME[i], r.SLIPCD[i], r.ROOMCD[i], r.EXMAMT[i], r.INSAMT[i], r.MALELP[i], r.MALEHP[i], r.FELELP[i],
                 r.FELEHP[i], r.RSTUNT[i], r.RSLTYP[i], r.USETYP[i], r.ADDTYP[i], r.REQTYP[i], r.INSCOD[i], r.CHATYP[i],
                 r.FLMTYP[i], r.DISECD[i], r.SPCCOD[i], r.TUBCOD[i], r.PRNGRP[i], r.PRNSEQ[i]});
        });
        break;
    }
    case 10: {
        RIMPAKGMT r;
        list(r.ListByNameOrCode(SearchCode2, SearchCode1, text, QString()), [&](int i) {
            // The empty first item holds the place of G_RetItems[1], so EXMSEQ is item 2. Removing
            // it would shift every later item down by one.
            setRow(i + 1, r.PKGCOD[i], r.PKGNME[i], QString(),
                   {QString(), r.EXMSEQ[i], r.PKGAMT[i], r.CSTAMT[i], r.INSAMT[i], r.PKGTYP[i], r.REQTYP[i],
                    r.NOXCOD[i], r.NOXNME[i], r.STADAT[i], r.ENDDAT[i], r.REMARK[i]});
        });
        break;
    }
    case 11: {
        RSTACODMT r;
        list(r.List(SearchCode1, text, SearchCode2, SearchCode3), [&](int i) {
            setRow(i + 1, r.DTLCOD[i], r.DTLNMK[i], QString(), {r.GRPCOD[i], r.DTLTYP[i], r.USETYP[i]});
        });
        break;
    }
    case 15: {
        RIMJUDGPT r;
        list(r.ListByNameOrCode(text), [&](int i) {
            setRow(i + 1, r.JUGCOD[i], r.JUGNME[i], r.JUGTXT[i],
                   {r.JUGTXT[i], r.PKGCOD[i], r.WOKCOD[i], r.MANCOD[i], r.DISCOD[i], r.RELCOD[i], r.INSCD1[i],
                    r.INSCD2[i], r.TAGCOD[i], r.JUGTYP[i]});
        });
        break;
    }
    case 16: {
        RIMCJUGPT r;
        list(r.Search(SearchCode1, text, SearchCode2), [&](int i) {
            // The remark is not among the listed arrays; it is fetched by a separate call for each
            // row, keyed by group and finding code.
            setRow(i + 1, r.JUGCOD[i], r.JUGNME[i], ReadTextIMCJUGPT(r.GRPCOD[i], r.JUGCOD[i], QString()));
        });
        break;
    }
    default:
        // The code kinds differ only in captions and in the group that SearchCode1 names, so one
        // query serves them all and returns no items.
        if (isCodeKind(kind)) {
            RIMOCODMT r;
            list(r.ListUsedByCodeOrName(SearchCode1, text, QString()),
                 [&](int i) { setRow(i + 1, r.DTLCOD[i], r.DTLNME[i], QString()); });
        }
        break;
    }
}

void TQVSCOMF1::bbt_choiceClick()
{
    const int row = currentRow();
    // On a row without a choice the dialog stays open and the results keep their values.
    if (!holdsChoice(row))
        return;
    G_RetCode = AdvStringGrid1->cells(0, row);
    G_RetName = AdvStringGrid1->cells(1, row);
    G_RetText3.clear();
    // G_RetItems is filled from index 1 to 22, leaving element 0 alone. Columns the kind did not
    // fill are copied too, which overwrites items left from an earlier choice.
    for (int k = 1; k <= kItems; ++k)
        G_RetItems[size_t(k)] = AdvStringGrid1->cells(k + 3, row);
    // Accepting ends the dialog, so the results have to be complete before this call.
    accept();
}
