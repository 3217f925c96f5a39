#pragma once
// Draws pages of the page model on any paint device: the PDF writer, a
// printer, or an image for the preview.
#include "platform/report/PageModel.h"

#include <QImage>
#include <QPainter>

namespace report {

// Draws the page with its paper's top left corner at the painter's origin,
// the device having `dpi` pixels per inch.
void paintPage(QPainter& painter, const Page& page, double dpi);

// The page as a white image at that resolution.
QImage renderPage(const Page& page, double dpi);

}  // namespace report
