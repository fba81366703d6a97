/*
 * Load makes the panel, hands it the options, shows the first folder and returns a future for the
 * picked path. Open reads a folder into `listed`, and List turns those rows into the maps that QML
 * shows, so moving about ends in Open while a mere pick needs only List. Confirm and Cancel both
 * end in Close, which answers the future and destroys the panel.
 */
#include "client/startup/widgets/FileBrowser.h"

#include "engine/scene/Scenes.h"

#include <QStandardPaths>

Future<QStringList> FileBrowser::Load(Options options)
{
    const auto browser = Instantiate("FileBrowserPanel").Get<FileBrowser>();
    if (!browser)
        return Future<QStringList>::Of({});
    // Open indexes the filters without a check, so there must be at least one. This one has no
    // extensions and lets every file through.
    if (options.filters.empty())
        options.filters.push_back({"", {}});
    QString start = options.folder;
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    // This must come before Open, which reads the filters from the member.
    browser->options = std::move(options);

    browser->titleText.SetText(browser->options.title);
    browser->loadButton.SetText(browser->options.loadButtonText);
    QStringList names;
    for (const Filter& each : browser->options.filters)
        names.append(each.name);
    browser->filterDropdown.SetOptions(names);
    browser->Open(QDir(start));
    return browser->result;
}

void FileBrowser::Activate(int index)
{
    if (index < 0 || index >= int(listed.size()))
        return;
    if (listed[index].isFolder) {
        Open(QDir(folder.filePath(listed[index].name)));
        return;
    }
    // A second press on the picked file loads it.
    if (chosenRow == index)
        return Confirm();
    chosenRow = index;
    List();
}

void FileBrowser::GoUp()
{
    QDir parent = folder;
    if (parent.cdUp())
        Open(parent);
}

void FileBrowser::OpenTypedFolder()
{
    // A relative path is resolved against the process's working directory, not against the folder
    // on show.
    const QFileInfo typed(QDir::cleanPath(folderField.Text().trimmed()));
    if (typed.isDir() && typed.isReadable())
        Open(QDir(typed.absoluteFilePath()));
    else
        folderField.SetText(Folder());
}

void FileBrowser::ChooseFilter(int index)
{
    if (index < 0 || index >= int(options.filters.size()) || index == filter)
        return;
    filter = index;
    chosenRow = -1;
    Open(folder);
}

void FileBrowser::Confirm()
{
    if (chosenRow >= 0 && chosenRow < int(listed.size()) && !listed[chosenRow].isFolder)
        Close({folder.absoluteFilePath(listed[chosenRow].name)});
}

void FileBrowser::Cancel()
{
    Close({});
}

void FileBrowser::OnDestroy()
{
    // Closed some other way, such as with its scene: that counts as a cancel.
    result.Resolve({});
}

void FileBrowser::Open(const QDir& next)
{
    folder = QDir(next.absolutePath());
    chosenRow = -1;
    folderField.SetText(Folder());

    listed.clear();
    const QStringList& extensions = options.filters[filter].extensions;
    const QDir::Filters shown = QDir::Readable | QDir::NoDotAndDotDot;
    for (const QFileInfo& each : folder.entryInfoList(QDir::Dirs | shown, QDir::Name | QDir::IgnoreCase))
        listed.push_back({each.fileName(), true});
    for (const QFileInfo& each : folder.entryInfoList(QDir::Files | shown, QDir::Name | QDir::IgnoreCase)) {
        // Only the part after the last dot counts, in lower case: "Scan.PDF" is matched as "pdf",
        // "a.tar.gz" as "gz".
        if (extensions.isEmpty() || extensions.contains(each.suffix().toLower()))
            listed.push_back({each.fileName(), false});
    }
    List();
}

void FileBrowser::List()
{
    entries.clear();
    for (int row = 0; row < int(listed.size()); ++row) {
        entries.append(
            QVariantMap{{"name", listed[row].name}, {"folder", listed[row].isFolder}, {"chosen", row == chosenRow}});
    }
    // Open resets the pick, so the button is off in each newly opened folder until a file is
    // picked.
    loadButton.SetInteractable(chosenRow >= 0);
    emit entriesChanged();
}

void FileBrowser::Close(QStringList chosen)
{
    // The answer goes in before the object is destroyed, because OnDestroy resolves with an empty
    // list.
    result.Resolve(std::move(chosen));
    Object().Destroy();
}
