#pragma once
// FocusRing: shows which control has the keyboard focus, the same way on
// every window of the program: a bright ring around the focused control,
// drawn above it, whatever the control's own style draws (the screens'
// style sheets and dark backgrounds hide the style's own focus frame).
// A control that draws its own focus sets the property ownsFocusRing.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace hoshi {

class FocusRing : public QObject {
    Q_OBJECT
public:
    // Follows the application's focus from now on.
    explicit FocusRing(QObject* parent = nullptr);
    ~FocusRing() override;

    // The control the ring stands around now, or nullptr when none shows.
    QWidget* target() const;

    static constexpr int width = 2; // the ring's width in pixels, outside the control

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* now);
    void place();

    QPointer<QWidget> target_;
    QPointer<QWidget> ring_;
};

} // namespace hoshi
