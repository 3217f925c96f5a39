#pragma once
// Data conversion: items, packages, kind assignments and workplace extra items
// of a source and a target year side by side; the item-fee upload of the target
// year from a CSV file; the extra-item script behind the hidden "SQL Down".
#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class THEL050F1;
}
class QLabel;
class StringGrid;

class THEL050F1 : public QWidget {
    Q_OBJECT
public:
    // The fee file's grid (AdvStringGrid3): the file's columns as read, at least these.
    enum FeeCol {
        FeeCode = 0, FeeName = 1, FeeAmount = 2, FeeInsAmount = 3, FeeHospitalCode = 4, FeeHospitalName = 5,
        FeeHospitalAmount = 6, FeeHospitalInsAmount = 7, FeeColumns = 8
    };

    explicit THEL050F1(QWidget* parent = nullptr);
    ~THEL050F1() override;

    void FillYearCombos();
    // Loads an upload file into the upload list (the file dialog's choice); a
    // file refused is said and leaves the list empty, with nothing to save.
    bool LoadFeeFile(const QString& fileName);

public slots:
    void bbt_SelectClick();
    void bbt_converClick();
    void bbt_filopn1Click();
    void bbt_insert1Click();
    void bbt_conve2Click();
    void Panel1DblClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fill(StringGrid* grid, QLabel* panel, const QString& caption, const QString& year, int page);
    void status(const QString& text);

    std::unique_ptr<Ui::THEL050F1> ui;
    bool shown_ = false;
    bool feeFileLoaded_ = false;  // the upload list holds a file read whole and checked
};
