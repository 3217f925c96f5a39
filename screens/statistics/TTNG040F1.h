#pragma once
// The student checkup statistics: the table's headings without figures, the
// confirmed student visits of a school chosen by the workplace look-up, and the
// printed form's holder.
#include <QWidget>
#include <memory>
#include "screens/statistics/TTNG040F1Rules.h"

namespace Ui {
class TTNG040F1;
}
namespace report {
class Form;
}

class TTNG040F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG040F1(QWidget* parent = nullptr);
    ~TTNG040F1() override;

    // The listing: three columns shown, the rest carried for the statistics.
    enum ListColumn { LcNumber, LcOrddat, LcPatnum, LcPatnme, LcPkgnme = 7, LcKinds = 18, LcFirstDate = 31, LcPkgcod };

    // The holder of the printed form, made by the first print and kept.
    static report::Form* holder();

public slots:
    void bbt_SelectClick();
    void bbt_printClick();
    void bbt_cstClick();
    void AdvStringGrid1Click();

protected:
    void FormShow();

private:
    void LayoutStatisticsTable();
    std::unique_ptr<Ui::TTNG040F1> ui;
};
