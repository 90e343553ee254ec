// The right of the main window: page buttons, the command pages, Simulation
// Mode, Clear Commands, the program's picture, name, version and home page,
// and the bottom row: status bar, progress bar, Copy As, Rename and Exit.
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "app/AppInfo.h"
#include "app/CommandPagesWidget.h"
#include "app/Icons.h"
#include "app/MainWindow.h"
#include "app/Twips.h"
#include "runs/CommandPages.h"

namespace tv {

namespace {

// Builds the right-hand command column and the bottom row as children of content_, placing each
// widget by design coordinates in twips and wiring its signal to a MainWindow method or signal.
// The page heading is read from state_->pageView and the command pages get *state_, so state_ and
// content_ must exist before these widgets are built. Qt's parent chain owns the widgets; the
// member pointers are there to reach them later. User actions either write to the state directly,
// as Simulation Mode does, or go through methods such as showPage and pressRename.
QPushButton* button(const QString& caption, QWidget* parent, const char* objectName, const QString& tip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAccessibleName(caption);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

}  // namespace

void MainWindow::buildCommandArea() {
    // These four arrays are read with the same index, so an entry moved in one must move in all.
    // For i = 1 the loop makes "numberPageButton" with the caption "Number" at 7245, showing
    // CommandPage::NumberCommands.
    const char* objects[] = {"filesPageButton", "numberPageButton", "attribPageButton"};
    const QString captions[] = {QStringLiteral("Files"), QStringLiteral("Number"), QStringLiteral("Attrib")};
    // The lefts are 765 twips apart and the buttons 750 wide, which leaves a gap of 15: the first
    // ends at 6480 + 750 = 7230 and the next begins at 7245.
    const double lefts[] = {6480, 7245, 8010};
    const CommandPage pages[] = {CommandPage::TextCommands, CommandPage::NumberCommands,
                                 CommandPage::AttributeCommands};
    for (int i = 0; i < 3; ++i) {
        pageButtons_[i] = button(captions[i], content_, objects[i]);
        placeTwips(pageButtons_[i], lefts[i], 465, 750, 315);
        // The lambda below runs long after the loop and its arrays are gone, so it captures this
        // copy by value.
        const CommandPage page = pages[i];
        // Heard as what it does: it switches the command pages.
        pageButtons_[i]->setAccessibleDescription(QStringLiteral("Shows the ") + commandPageHeading(page) +
                                                  QStringLiteral(" page"));
        connect(pageButtons_[i], &QPushButton::clicked, this, [this, page] { showPage(page); });
    }

    pagesHeading_ = new QLabel(state_->pageView.heading, content_);
    pagesHeading_->setObjectName(QStringLiteral("pagesHeading"));
    pagesHeading_->setAccessibleName(state_->pageView.heading);
    // font() cannot be changed in place, so bold is set on a copy that goes back through setFont.
    QFont bold = pagesHeading_->font();
    bold.setBold(true);
    pagesHeading_->setFont(bold);
    placeTwips(pagesHeading_, 7185, 225, 1785, 195);

    pages_ = new CommandPagesWidget(*state_, content_);
    placeTwips(pages_, 6480, 690, 3000, 3360, HeightRule::Scales);
    // A typed key or a clicked attribute leads only to showButtons, not to a full showState, so
    // the pages are not shown again while the user is working in them.
    connect(pages_, &CommandPagesWidget::keyTyped, this, &MainWindow::showButtons);
    connect(pages_, &CommandPagesWidget::attributeClicked, this, &MainWindow::showButtons);

    simulationCheck_ = new QCheckBox(QStringLiteral("Simulation Mode"), content_);
    simulationCheck_->setObjectName(QStringLiteral("simulationCheck"));
    simulationCheck_->setAccessibleName(QStringLiteral("Simulation Mode"));
    simulationCheck_->setToolTip(QStringLiteral("Click To Enable Or Disable \"Simulate Mode\""));
    placeTwips(simulationCheck_, 6540, 4080, 1515, 255);
    // clicked comes from the user's action and not from setChecked, so ticking the box from code
    // does not write back into the state.
    connect(simulationCheck_, &QCheckBox::clicked, this, [this](bool on) { state_->simulationMode = on; });

    clearButton_ = button(QStringLiteral("Clear Commands"), content_, "clearButton",
                          QStringLiteral("Click to clear all rename commands."));
    placeTwips(clearButton_, 8145, 4080, 1335, 375);
    connect(clearButton_, &QPushButton::clicked, this, &MainWindow::clearCommandsPressed);

    // No member keeps the picture: content_ is its parent and deletes it.
    auto* picture = new PictureBox(content_);
    picture->setObjectName(QStringLiteral("programPicture"));
    picture->setAccessibleName(kApplicationTitle);
    placeTwips(picture, 6510, 4455, 885, 855, HeightRule::Scales);

    productLabel_ = new QLabel(kApplicationTitle, content_);
    productLabel_->setObjectName(QStringLiteral("productLabel"));
    productLabel_->setAccessibleName(kApplicationTitle);
    QFont large = productLabel_->font();
    large.setBold(true);
    large.setPixelSize(18);
    productLabel_->setFont(large);
    placeTwips(productLabel_, 7410, 4425, 2025, 405);

    versionLabel_ = new QLabel(content_);
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));
    versionLabel_->setAccessibleName(programVersionText());
    // Word wrap with top alignment lets a long text run on downwards from the top of the label
    // instead of being cut at its right edge.
    versionLabel_->setWordWrap(true);
    versionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(versionLabel_, 7410, 4800, 2115, 525);

    homePageLink_ = new QLabel(content_);
    homePageLink_->setObjectName(QStringLiteral("homePageLink"));
    const QString homePage = homePageAddress();
    // Heard by what it opens; the address is its description.
    homePageLink_->setAccessibleName(QStringLiteral("TessaVane Home Page"));
    homePageLink_->setAccessibleDescription(homePage);
    // The address fills both %1 places, as the link's target and as its visible text. Escaping
    // keeps a character such as & or a quote from breaking the markup.
    homePageLink_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(homePage.toHtmlEscaped()));
    // Both flags are needed for the link to work by mouse and by keyboard. The label is not told
    // to open external links itself, so activating the link arrives as linkActivated and leaves as
    // homePageRequested, the same signal the View menu sends.
    homePageLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    homePageLink_->setToolTip(QStringLiteral("Click Here To \"Browse\" To The Tessavane Home Page."));
    homePageLink_->setCursor(Qt::PointingHandCursor);
    placeTwips(homePageLink_, 7155, 5385, 2325, 240);
    connect(homePageLink_, &QLabel::linkActivated, this, [this] { emit homePageRequested(); });
}

void MainWindow::buildStatusArea() {
    statusBar_ = new QStatusBar(content_);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setAccessibleName(QStringLiteral("Status"));
    // The bar is an ordinary child at the left of the bottom row, not in the window's corner, so a
    // grip for resizing the window would be out of place.
    statusBar_->setSizeGripEnabled(false);
    statusText_ = new QLabel(statusBar_);
    statusText_->setObjectName(QStringLiteral("statusText"));
    statusText_->setAccessibleName(QStringLiteral("Status"));
    // The stretch of 1 gives the label all the spare width of the bar, and the bar becomes its
    // parent.
    statusBar_->addWidget(statusText_, 1);
    placeTwips(statusBar_, 0, 6195, 4095, 300);

    progressBar_ = new QProgressBar(content_);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setAccessibleName(QStringLiteral("Progress"));
    placeTwips(progressBar_, 4110, 6225, 2325, 270);

    copyAsButton_ = button(QStringLiteral("Copy As"), content_, "copyAsButton",
                           QStringLiteral("Initiates the Copy As command."));
    placeTwips(copyAsButton_, 6480, 6150, 750, 375);
    connect(copyAsButton_, &QPushButton::clicked, this, &MainWindow::pressCopyAs);
    renameButton_ = button(QStringLiteral("Rename"), content_, "renameButton",
                           QStringLiteral("Initiates the Rename command."));
    placeTwips(renameButton_, 7635, 6150, 750, 375);
    connect(renameButton_, &QPushButton::clicked, this, &MainWindow::pressRename);
    exitButton_ = button(QStringLiteral("Exit"), content_, "exitButton", QStringLiteral("Exits TessaVane"));
    placeTwips(exitButton_, 8760, 6150, 750, 375);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::pressExit);
}

}  // namespace tv
