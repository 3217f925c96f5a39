#pragma once
// The immediate-notification list: per notice class (one tab each) the visits of
// a period whose results the workplace must hear of at once, the follow-up
// record of the chosen visit (saved with the workplace's contact, or cancelled),
// the list to Excel, and the examinee's notice or the workplace's list printed.
#include "app/excel/ExcelExport.h"
#include "screens/tools/HelpRules.h"

#include <QList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

namespace Ui {
class THEL030F1;
}
class QButtonGroup;
class StringGrid;

class THEL030F1 : public QWidget {
    Q_OBJECT
public:
    // The shown columns of each class's list; the rest of a row is listed().
    enum NoticeColumn {
        NcNumber, NcOrddat, NcPatnum, NcPatnme, NcAge, NcSex, NcResult, NcCaldat, NcRemark, NcCustnm, NcPkgnme,
        NoticeColumns
    };

    explicit THEL030F1(QWidget* parent = nullptr);
    ~THEL030F1() override;

    // The visits of a tab's list, in its row order (row r + 1 of the grid).
    const QList<hel::NoticeRow>& listed(int tab) const { return listed_.at(tab); }
    // The visit last loaded into the follow-up panel.
    const std::optional<hel::NoticeRow>& loaded() const { return loaded_; }
    hel::NoticeFilter filter() const;
    // The criteria line over the sheet and the active list's cells (list row r,
    // column c in sheet row r + 4, column c + 1).
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_excelClick();
    void bbt_printClick();
    void bbt_cstClick();
    // Loads the current row of the active list into the follow-up panel.
    void LoadRow();

private:
    void FormShow();
    void ClearFollowUpFields();
    void FillCodeCombos();
    int activeTab() const;
    StringGrid* grid(int tab) const;
    void setCaption(int tab, const QString& count);
    bool workplaceChosen();
    void status(const QString& text);

    std::unique_ptr<Ui::THEL030F1> ui;
    QButtonGroup* caltyp_ = nullptr;
    QButtonGroup* prntyp_ = nullptr;
    std::array<QList<hel::NoticeRow>, hel::NoticeClasses> listed_;
    std::optional<hel::NoticeRow> loaded_;
};
