#pragma once

// A frame with a caption, drawn the way the program's windows were designed:
// an etched border whose top line runs at the caption's mid-height, the
// caption set into that line, and the controls placed at their own
// positions inside. (QGroupBox puts its title above the border with most
// styles, which lowers the border into the first row of controls.)
//
// Assistive tools see the frame as a group named by its caption.
//
// The geometry the frame paints is public, so that layouts and tests can
// check that no control covers the border or the caption.

#include <QWidget>

namespace brisko::ui {

class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    explicit CaptionFrame(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    // The caption with the gap it cuts into the top line; empty without a
    // caption.
    QRect CaptionRect() const { return CaptionRectFor(font()); }
    // The outside of the etched border: its top edge is the top line.
    QRect BorderRect() const { return BorderRectFor(font()); }
    // What lies inside the border lines, where the controls belong.
    QRect InsideRect() const { return InsideRectFor(font()); }

    // The same with another font, for choosing one that fits.
    QRect CaptionRectFor(const QFont& font) const;
    QRect BorderRectFor(const QFont& font) const;
    QRect InsideRectFor(const QFont& font) const;

    // Logical pixels: the caption's distance from the left edge, the gap
    // on either side of it, and the thickness of the etched border.
    static constexpr int kCaptionIndent = 8;
    static constexpr int kCaptionGap = 2;
    static constexpr int kBorderWidth = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_caption;
};

} // namespace brisko::ui
