#pragma once
// The special-checkup transmission to the insurance corporation: eleven tabs of
// a period, business year and subsidy kind; the workplace, examinee, finding and
// symptom corrections saved back, the corporation's result codes chosen from
// the code list beside the results tab, the batch of grade-"1" codes, the
// current tab's sheet and the transmission file of the marked workplaces.
#include "screens/claims/TransmissionTabs.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TREQ120F1;
}
namespace kit {
class RowMarker;
}
class QButtonGroup;
class StringGrid;

class TREQ120F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ120F1(QWidget* parent = nullptr);
    ~TREQ120F1() override;

    enum Tab {
        TabWorkplaces, TabExaminees, TabFindings, TabResults, TabPastJobs, TabPastIllnesses, TabSymptoms, TabClaims,
        TabQuestionnaire, TabSelectedTests, TabExclusions, Tabs
    };
    // Columns every tab but the workplaces' shares.
    enum CommonColumn { CmNumber, CmOrddat, CmCareCode, CmManano, CmOpenno, CmCustno, CmResnum };
    // The workplace tab; 26..29 hidden, 29 the mark of the file.
    enum WorkplaceColumn {
        WpNumber, WpYear, WpCareCode, WpManano, WpOpenno, WpCustno, WpUpjocd, WpJbgscd, WpJidocd, WpCustnm,
        WpCeonme, WpZipcod, WpAddress, WpTelno1, WpFaxsno, WpSize, WpStadat, WpMen, WpWomen, WpProduct1,
        WpSubsidy = 24, WpFileName, WpMark = 29, WorkplaceColumns
    };
    enum FindingColumn { FdRemark = 23, FindingColumns };
    enum ResultColumn { RsRound = 7, RsCodeName = 12, RsGrade = 14, ResultColumns = 21 };
    enum SymptomColumn { SyCode = 7, SyText, SymptomColumns };
    // The code list: the grade, the name; 4 the mark, 5 the code (hidden).
    enum CodeListColumn { ClGrade, ClName, ClMark = 4, ClCode, CodeListColumns };

    StringGrid* grid(int tab) const;
    // The current tab's sheet as "엑셀" writes it: the criteria and the tab's word
    // in row 1, column 4, the grid from row 4, its shown columns only.
    QString sheetTitle() const;
    bool writeSheet(const QString& fileName) const;
    // The rows of the loaded tabs as read, beside their grids.
    const QList<trx::WorkplaceLine>& workplaces() const { return workplaces_; }
    const QList<trx::ResultLine>& results() const { return results_; }

public slots:
    void bbt_SelectClick();
    void bbt_insaveClick();
    void bbt_excel3Click();
    void bbt_savinsClick();
    void bbt_converClick();
    void bbt_cstClick();
    void bbt_patClick();
    void PageControl1Change();
    void AdvStringGrid1Click();
    void AdvStringGrid4Click();
    void AdvStringGrid4RightPress();
    void AdvStringGrid12DblClick();
    void pn_siztypClick();
    void pn_vietypDblClick();
    void Panel20Click();

protected:
    void FormShow();

private:
    TransmissionFilter filter() const;
    QString careCode() const;
    bool subsidised() const;
    // Fills the tab; false when it found nothing (the status text said so).
    bool fillTab(int tab, const TransmissionFilter& f, const QString& care);
    void showRows(int tab, const QList<QStringList>& rows);
    QList<QStringList> shownRows(int tab) const;
    void paintWorkplaceFiles();
    void progress(int total, int row, const QString& key, const QString& name);

    std::unique_ptr<Ui::TREQ120F1> ui;
    QButtonGroup* natitp_ = nullptr;
    QButtonGroup* create_ = nullptr;
    kit::RowMarker* marks_ = nullptr;
    QList<trx::WorkplaceLine> workplaces_;
    QList<trx::ExamineeLine> examinees_;
    QList<trx::FindingLine> findings_;
    QList<trx::ResultLine> results_;
    QList<trx::ItemLine> symptoms_;
    QHash<QString, QString> storedADDRS1_;  // CUSTCD -> the first address line as stored
};
