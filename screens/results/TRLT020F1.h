#pragma once
// OMR result import: loads the mark reader's export file into the grid, checks
// the records against the visits of the chosen year and stores them.
#include "screens/results/OmrImport.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TRLT020F1;
}
class StringGrid;

class TRLT020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT020F1(QWidget* parent = nullptr);
    ~TRLT020F1() override;

public slots:
    void bbt_fileopClick();
    // Loads the file as the file dialog would hand it over.
    void LoadFile(const QString& path);
    void bbt_datackClick();
    void bbt_insertClick();

protected:
    void FormShow();

private:
    void ShowRows(const QList<omr::Row>& rows);
    QList<omr::Row> GridRows() const;
    int CurrentRow() const;

    std::unique_ptr<Ui::TRLT020F1> ui;
    StringGrid* grid_ = nullptr;
    QList<omr::Row> loaded_;  // the values as loaded (and as the user typed them)
    bool filling_ = false;
};
