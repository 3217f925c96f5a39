#pragma once
// Transmission-data correction: workplaces' labour-office data, examinees'
// handbook flags and visits' subsidy flags, listed, marked and saved; the hidden
// conversion tab reads, checks and stores the corporation's code files.
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class THEL060F1;
}
class StringGrid;
namespace kit {
class RowMarker;
}

// Columns of the workplace grid.
enum class Hel060Place {
    No = 0, CUSTNM = 1, SAUPNO = 2, CEONME = 3, JBGSNM = 4, JIDONM = 5, SIZTYP = 6, MANANO = 7, OPENNO = 8,
    NATITP = 9, Check = 10, Measure = 11, Agency = 12, TELNO1 = 13, ADDRES = 14,
    Mark = 19, CUSTCD = 20, JBGSCD = 21, JIDOCD = 22, NatitpCode = 23, EXMTYP = 24, Count = 25
};
// Columns of the examinee grid.
enum class Hel060Person {
    No = 0, PATNUM = 1, PATNME = 2, RESNO = 3, SEX = 4, AGE = 5, POCKET = 6, INSUNO = 7, CUSTNM = 8,
    EMPNUM = 9, DEPTNM = 10, IPSADT = 11, JNIPDT = 12, PROCESS = 13, Mark = 19, WholeResno = 20,
    PocketCode = 21, Count = 22
};
// Columns of the subsidy grid.
enum class Hel060Visit {
    No = 0, ORDDAT = 1, KIND = 2, EXMSEQ = 3, PATNUM = 4, PATNME = 5, NATITP = 6, PKGNME = 7, CUSTNM = 8,
    EMPNUM = 9, DEPTNM = 10, PROGNM = 11, Mark = 19, EXMDAT = 20, EXMSBK = 21, EXMTYP = 22, EXMKND = 23,
    KeySeq = 24, KeyDate = 25, Count = 26
};

class THEL060F1 : public QWidget {
    Q_OBJECT
public:
    explicit THEL060F1(QWidget* parent = nullptr);
    ~THEL060F1() override;

    // The file "열기" reads; the open dialog in the data folder unless a test puts its own.
    using FileChooser = std::function<QString(QWidget* parent)>;
    static void setFileChooser(FileChooser chooser);

    void ClearWorkplaceEditor();
    void LoadSizeClasses();

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_excel2Click();
    void bbt_cstClick();
    void bbt_jbgscdClick();
    void bbt_jidocdClick();
    void AdvStringGrid1Click();
    void PageControl1Change();
    void bbt_filopnClick();
    void bbt_searchClick();
    void bbt_insert2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void queryWorkplaces();
    void queryExaminees();
    void querySubsidy();
    void noRows(StringGrid* grid);
    // The right-button searches: the chosen workplace's or examinee's row becomes current.
    void findWorkplaceRow();
    void findExamineeRow(StringGrid* grid, int numberCol);
    StringGrid* activeGrid() const;
    StringGrid* conversionGrid() const;
    void status(const QString& text);

    std::unique_ptr<Ui::THEL060F1> ui;
    kit::RowMarker* marks_[3] = {};
    bool shown_ = false;
};
