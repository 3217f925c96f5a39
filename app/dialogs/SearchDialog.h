#pragma once
// The frame the two search dialogs share: the search edit with its buttons
// over the result grid and a status bar. A choice hands the row back through
// the session's result texts (G_RetCode, G_RetName, G_RetText3, G_RetItems).
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class StringGrid;

class SearchDialog : public QDialog {
    Q_OBJECT
public:
    // Empties G_RetCode, G_RetName, G_RetText3 and the thirty items.
    static void clearResults();

    QFrame* Panel2;
    QLabel* Panel7;
    QLineEdit* ed_search;
    QPushButton* bbt_Select;
    QPushButton* bbt_choice;
    QPushButton* bbt_exit;
    StringGrid* AdvStringGrid1;
    QStatusBar* StatusBar1;

public slots:
    virtual void bbt_SelectClick() = 0;
    virtual void bbt_choiceClick() = 0;
    void bbt_exitClick();
    void ed_searchClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();

protected:
    // cols columns in all, the first headerWidths.size() of them shown.
    SearchDialog(QWidget* parent, const QString& objectName, const QSize& client, int cols,
                 const QList<int>& headerWidths);
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A key seen before the control it goes to (source), as the form's key preview; true when used.
    virtual bool FormKeyDown(QObject* source, int key) = 0;
    // The question of a double click on a row.
    virtual QString applyQuestion(int row) const = 0;
    void setHeaders(const QString& c0, const QString& c1, const QString& c2);
    // The current data row (the header row is never current).
    int currentRow() const;
    // The row has something to hand back (its name column is not blank).
    bool holdsChoice(int row) const;
    // The trimmed search text.
    QString searchText() const;
    void showCount(int n);
    void say(const QString& text);
};
