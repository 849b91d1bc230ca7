#pragma once
// A tab bar whose captions wrap onto as many rows as its width needs, so that every
// tab is visible at once (QTabBar scrolls instead), and MultiRowTabWidget, that bar
// over a QStackedWidget.
//
// Rows: tabs fill rows from left to right in order; when there is more than one row,
// each row is stretched to the full width. The first row lies next to the page, and
// the row of the current tab is always moved next to the page, the others following
// in turn above it, as classic multi-row tab controls do.
//
// Signals: currentChanged(int) on every change of the current tab, by code or by the
// user; tabClicked(int) only when the user clicks a tab, after the click has made it
// current (also when it already was), and when Alt and the letter a caption underlines
// pick a visible tab. The bar never takes the focus.
#include <QString>
#include <QVector>
#include <QWidget>

class QStackedWidget;

namespace qw {

class WrapTabBar : public QWidget {
    Q_OBJECT
  public:
    explicit WrapTabBar(QWidget* parent = nullptr);

    // Adds a tab (caption with '&' mnemonics, "&&" for an ampersand); returns its index.
    int addTab(const QString& caption);
    int count() const { return static_cast<int>(tabs_.size()); }
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);

    // A hidden tab takes no space. Hiding the current tab makes tab 0 current.
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;

    int currentIndex() const { return current_; }
    // From code: emits currentChanged only, never tabClicked. Out-of-range and hidden
    // tabs are ignored.
    void setCurrentIndex(int index);

    // Geometry for the present width: rectangle of a visible tab (empty when hidden),
    // number of rows, the row (0 = next to the page) a tab shows on, the tab at a point.
    QRect tabRect(int index) const;
    int rowCount() const;
    int visualRow(int index) const;
    int tabAt(const QPoint& pos) const;
    int hoveredIndex() const { return hover_; }

    // Height of one row and of the whole bar at a given width.
    int rowHeight() const;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    void currentChanged(int index);
    void tabClicked(int index);
    // The number of rows (and so the bar's height) may have changed.
    void layoutChanged();

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    struct Tab {
        QString text;
        bool visible = true;
        int shortcut = 0; // the window shortcut of its mnemonic, 0 when none
    };
    // Positions for one width: each visible tab's logical row (0 = the row of the
    // first tabs, -1 = hidden) and its x extent.
    struct Layout {
        QVector<int> rows;
        QVector<int> left;
        QVector<int> width;
        int rowCount = 0;
    };

    Layout computeLayout(int width) const;
    int textWidth(const QString& text) const;
    int preferredTabWidth(const QString& text) const;
    int displayRow(int logicalRow) const;
    void relayout();
    void setCurrent(int index);
    void setHover(int index);
    void grabMnemonic(int index);

    QVector<Tab> tabs_;
    Layout layout_;
    int current_ = -1;
    int hover_ = -1;
};

class MultiRowTabWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MultiRowTabWidget(QWidget* parent = nullptr);

    // Adds a page with its tab caption; returns the tab index.
    int addTab(QWidget* page, const QString& caption);
    int count() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    QString tabText(int index) const;
    void setTabText(int index, const QString& caption);

    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;

    WrapTabBar* tabBar() const { return bar_; }
    // The rectangle of the frame around the pages, in this widget.
    QRect paneRect() const;

  Q_SIGNALS:
    void currentChanged(int index);
    void tabClicked(int index);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void relayout();

    WrapTabBar* bar_;
    QStackedWidget* stack_;
};

} // namespace qw
