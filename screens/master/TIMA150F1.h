#pragma once
// The student-checkup code screen: the range bands of the five student groups,
// boys and girls side by side, with codes numbered from each group's counter.
#include <QWidget>

class QButtonGroup;
class StringGrid;

namespace Ui {
class TIMA150F1;
}

class TIMA150F1 : public QWidget {
    Q_OBJECT
public:
    // The band lists, one per group and sex (AdvStringGrid1 .. 10): the number,
    // the band's name and values as the group heads them, then the hidden key.
    enum BandCol {
        BandNumber = 0, BandName = 1, BandValue2 = 2, BandValue3 = 3, BandValue1 = 4, BandValue4 = 5, BandValue5 = 6,
        BandGroup = 10, BandCode = 11, BandSex = 12, BandColCount = 13
    };

    explicit TIMA150F1(QWidget* parent = nullptr);
    ~TIMA150F1() override;

    // The grid of a tab (0..4) and sex (0 boys, 1 girls).
    StringGrid* grid(int tab, int sex) const;

public slots:
    void FormShow();
    void bbt_SelectClick();
    void bbt_newcodClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void PageControl1Change();
    void bbt_converClick();
    // The click of any of the ten grids (AdvStringGrid1Click ... AdvStringGrid10Click).
    void GridClick(StringGrid* grid);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ClearEdits();
    void ListSex(int tab, int sex);
    int tab() const;
    void say(const QString& text);

    Ui::TIMA150F1* ui;
    QButtonGroup* sextyp_;
    int newcodTab_ = -1;  // the tab whose counter the kept number came from
    bool shown_ = false;
};
