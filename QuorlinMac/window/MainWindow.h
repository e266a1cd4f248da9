#pragma once

#include "QuorlinMac/editor/MomentEditor.h"
#include "QuorlinMac/sharing/ShareMomentSheet.h"
#include "QuorlinMacState/Destination.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class DesktopModel;
class DesktopSidebar;
class MomentsStage;
class QAction;
class QLineEdit;
class QMenu;
#include <QMessageBox>
class QSplitter;
class QStackedWidget;
class QToolBar;

// The main window: the sidebar beside the page of the current destination, a toolbar with
// "New Moment" and the search field, the editor and share sheets, and the error alert. It keeps
// no data of its own: everything is read from and written to the model.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(DesktopModel &model, QWidget *parent = nullptr);
    ~MainWindow() override;

    DesktopModel &model() const { return m_model; }

    // Brings the window forward: de-minimises, shows and activates it.
    void presentWindow();
    // A link opened with the application (quorlin://…, share links).
    void openUrl(const QUrl &url);

    // The menu commands.
    void newMomentCommand();
    void searchMomentsCommand();

    DesktopSidebar *sidebar() const { return m_sidebar; }
    MomentsStage *stage() const { return m_stage; }
    // The page shown now (the stage or another destination's page).
    QWidget *currentPage() const;
    QLineEdit *searchField() const { return m_search; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *newMomentAction() const { return m_newAction; }
    QAction *searchAction() const { return m_searchAction; }
    // The application menu where the tray's panel and the settings stay reachable.
    QMenu *applicationMenu() const { return m_appMenu; }
    MomentEditor *editorSheet() const { return m_editor; }
    // The share sheet opened from the editor, over it.
    ShareMomentSheet *editorShareSheet() const { return m_editorShare; }
    ShareMomentSheet *shareSheet() const { return m_share; }
    QMessageBox *errorAlert() const { return m_alert; }

    static constexpr int sidebarMinWidth = 214;
    static constexpr int sidebarIdealWidth = 244;
    static constexpr int sidebarMaxWidth = 286;

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;

signals:
    void urlOpened(const QUrl &url);
    void settingsRequested();
    void panelRequested();

private:
    void buildMenus();
    void buildToolBar();
    void showPage();
    void syncSearchField();
    void updateTexts();
    void presentEditor();
    void presentShare();
    // The one road from the editor's "Share…" to a share sheet over the editor.
    void presentEditorShare(const Moment &prepared);
    void presentError();

    DesktopModel &m_model;
    QSplitter *m_split = nullptr;
    bool m_painted = false;
    DesktopSidebar *m_sidebar = nullptr;
    QStackedWidget *m_detail = nullptr;
    MomentsStage *m_stage = nullptr;
    QPointer<QWidget> m_otherPage;
    std::optional<Destination> m_otherDestination;
    QToolBar *m_toolBar = nullptr;
    QAction *m_toolNew = nullptr;
    QLineEdit *m_search = nullptr;
    QAction *m_searchIcon = nullptr;
    QMenu *m_appMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_searchAction = nullptr;
    QAction *m_panelAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_quitAction = nullptr;
    QPointer<MomentEditor> m_editor;
    QPointer<ShareMomentSheet> m_editorShare;
    QString m_editorDraftId;
    QPointer<ShareMomentSheet> m_share;
    QString m_shareId;
    QPointer<QMessageBox> m_alert;
};
