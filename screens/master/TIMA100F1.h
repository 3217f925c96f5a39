#pragma once
// The workstation's two printers, the base printer and the barcode printer,
// chosen from the installed ones and kept in section PRINT of the local
// settings file (keys BasePrinter and BarcodePrinter).
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class TIMA100F1;
}
class QComboBox;

// The names offered for the installed printers, in the system's order: a name
// listed with its port ("name on port") is cut before " on ".
QStringList PrinterNames(const QStringList& installed);

class TIMA100F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA100F1(QWidget* parent = nullptr);
    ~TIMA100F1() override;

    void FillPrinterNames(QComboBox* list);

public slots:
    void FormShow();
    void bbt_saveClick();

protected:
    // Esc closes the window, as the close icon does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TIMA100F1> ui;
};
