#pragma once
// Drives the modal windows a call opens, one action per window in the order
// they appear, while the call runs its own event loops.
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <vector>

class QTableWidget;
class QWidget;

class ModalDriver : public QObject {
    Q_OBJECT
public:
    explicit ModalDriver(std::vector<std::function<void(QWidget*)>> actions);
    bool done() const { return next_ >= actions_.size(); }
    // How many windows were handed to an action.
    size_t handled() const { return next_; }

private:
    void poll();
    std::vector<std::function<void(QWidget*)>> actions_;
    size_t next_ = 0;
    QTimer timer_;
};

// Records the addresses given to the desktop services instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

// A real mouse click (or double click) on a cell of a shown grid.
void clickCell(QTableWidget* grid, int row, int col, bool doubleClick = false);
