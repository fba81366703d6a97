#pragma once

#include "engine/routine/Future.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QDir>
#include <QVariantList>

/// The in-app file browser, for phones and headsets where no system dialog fits: a panel that lists one folder at a
/// time, its sub-folders first, then the files that the chosen filter lets through. A row opens a folder or picks
/// a file; the load button confirms the pick. It destroys itself when it closes.
class FileBrowser : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, titleText)
    SCENE_OBJECT(Button, loadButton)
    SCENE_OBJECT(InputField, folderField)
    SCENE_OBJECT(Dropdown, filterDropdown)
    /// One map per row: "name", "folder" (bool), "chosen" (bool).
    Q_PROPERTY(QVariantList entries READ Entries NOTIFY entriesChanged)

public:
    struct Filter {
        QString name;
        /// Without the dot, in lower case; empty lets every file through.
        QStringList extensions;
    };
    struct Options {
        QString title;
        QString loadButtonText;
        std::vector<Filter> filters;
        /// Where to start; empty starts in the user's documents, or home.
        QString folder;
    };

    /// Opens a browser over the current scene. The paths are empty when the user cancels.
    static Future<QStringList> Load(Options options);

    QVariantList Entries() const { return entries; }
    QString Folder() const { return folder.absolutePath(); }

    /// Opens the folder, or picks the file, of row `index`.
    Q_INVOKABLE void Activate(int index);
    Q_INVOKABLE void GoUp();
    /// Opens the folder typed into the folder field; a path that is no folder keeps the current one.
    Q_INVOKABLE void OpenTypedFolder();
    Q_INVOKABLE void ChooseFilter(int index);
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Cancel();

signals:
    void entriesChanged();

private:
    struct Entry {
        QString name;
        bool isFolder;
    };

    void OnDestroy() override;
    void Open(const QDir& next);
    void List();
    void Close(QStringList chosen);

    Options options;
    Future<QStringList> result;
    QDir folder;
    std::vector<Entry> listed;
    int filter = 0;
    int chosenRow = -1;
    QVariantList entries;
};
