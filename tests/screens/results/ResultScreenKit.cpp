/*
 * Notes the file links a test opens as text in its list, for as long as the returned object lives.
 */
#include "ResultScreenKit.h"

namespace rkit {

namespace {

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    explicit OpenedUrls(QStringList* urls) : urls_(urls)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
public slots:
    void open(const QUrl& url) { *urls_ << url.toString(); }

private:
    QStringList* urls_;
};

}  // namespace

// The list belongs to the caller and must outlive the returned object.
std::unique_ptr<QObject> recordOpenedUrls(QStringList* urls) { return std::make_unique<OpenedUrls>(urls); }

}  // namespace rkit

#include "ResultScreenKit.moc"
