/*
 * Lets the user pick a folder by walking a list of folders and a box of mounted volumes, and
 * passes the choice on through Vars::DialogResult. Moves in either control go through openFolder,
 * which refills the list and records the open folder only if that folder can be read. After a move
 * in the list, or a failed change of volume, showVolumeOfOpenFolder brings the volume box back in
 * line with the open folder. The constructor loads the starting folder before it listens to the
 * volume box.
 */
#include "submission/DirForm.h"

#include "platform/ui/AppPath.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Twips.h"
#include "start/Vars.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <dirent.h>

namespace {

// Item data: the folder that an entry of the folder list opens; the open folder's own entry
// carries none.
constexpr int kFolderRole = Qt::UserRole;

// The source is shared by all dialogs and starts out empty, in which case mountedVolumes asks the
// system. Being a local static, it is created at first use.
DirForm::VolumeSource& volumeSource()
{
    static DirForm::VolumeSource source;
    return source;
}

QStringList mountedVolumes()
{
    // A list from a set source is used just as it comes, without the filtering, removal of
    // duplicates and sorting below.
    if (volumeSource())
        return volumeSource()();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

// Whether a folder lies on a volume: the volume's mount point is the folder or one of its
// parents.
bool isOnVolume(const QString& folder, const QString& root)
{
    // The root needs its own case: adding a slash to it would give "//", which no cleaned path
    // starts with. Elsewhere the added slash keeps "/mnt/ab" from counting as part of "/mnt/a".
    if (root == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

bool canRead(const QString& path)
{
    // Actually opening the folder settles in one step that it exists, is a folder and may be read.
    // The handle is closed again at once, as only the answer is wanted.
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return true;
}

} // namespace

DirForm::DirForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DirForm"));
    setWindowTitle(QStringLiteral(u"Δημιουργία αρχείου Ξ.Ε.Λ"));
    // A fixed border with a close box alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(Twips::Size(3360, 3810));

    Label1 = new QLabel(
        QStringLiteral(u"Επιλέξτε τον κατάλογο στον οποίο θέλετε να αποθηκευτεί το αρχείο Ξ.Ε.Λ."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(QRect(Twips::Pos(120, 120), Twips::Size(3015, 975)));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(QRect(Twips::Pos(120, 960), Twips::Size(3015, 315)));
    Drive1->setAccessibleName(QStringLiteral(u"Δίσκος"));

    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(QRect(Twips::Pos(120, 1320), Twips::Size(3015, 1890)));
    Dir1->setAccessibleName(QStringLiteral(u"Κατάλογος"));
    // The filter lets eventFilter see Enter in the list before the list itself handles it.
    Dir1->installEventFilter(this);
    Label1->setBuddy(Dir1);

    Command1 = new CommandButton(QStringLiteral(u"ΟΚ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(QRect(Twips::Pos(120, 3360), Twips::Size(1215, 375)));
    Command2 = new CommandButton(QStringLiteral(u"Άκυρο"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(QRect(Twips::Pos(1920, 3360), Twips::Size(1215, 375)));
    // Neither button is the dialog's default or cancel button: Enter presses the focused
    // button alone, and Enter in the folder list opens the folder.
    for (QPushButton* b : { Command1, Command2 })
        b->setDefault(false);

    setTabOrder(Dir1, Drive1);
    setTabOrder(Drive1, Command1);
    setTabOrder(Command1, Command2);

    connect(Command1, &QPushButton::clicked, this, &DirForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DirForm::Command2_Click);
    connect(Dir1, &QListWidget::itemDoubleClicked, this, &DirForm::Dir1_Open);

    Form_Load();
    // Connected only after Form_Load, because adding the first items to an empty box selects one
    // and would otherwise run Drive1_Change during the set-up.
    connect(Drive1, &QComboBox::currentIndexChanged, this, &DirForm::Drive1_Change);
}

// Has to be called before a dialog is constructed to affect it, since the volumes are read once,
// in Form_Load.
void DirForm::SetVolumeSource(VolumeSource source)
{
    volumeSource() = std::move(source);
}

void DirForm::Form_Load()
{
    // The writer shows the busy pointer while it prepares; the user chooses with the normal one.
    SetNormalPointer();
    move(Twips::Pos(3500, 2200));
    // The box must be filled before showVolumeOfOpenFolder runs, which searches its entries.
    Drive1->addItems(mountedVolumes());
    openFolder(QDir::cleanPath(AppPath()));
    showVolumeOfOpenFolder();
    const QString icon = AppPath() + QStringLiteral("/xelmain.ico");
    if (Vars::FileExists(icon))
        setWindowIcon(QIcon(icon));
    Dir1->setFocus();
}

void DirForm::Drive1_Change()
{
    const QString drive = Drive1->currentText();
    if (openFolder(drive))
        return;
    MsgBox(QStringLiteral(u"ΠΡΟΣΟXΗ!! Παρουσιάστηκε πρόβλημα στην ανάγνωση του δίσκου '") + drive
        + QStringLiteral("'."));
    // The failed openFolder left the list and m_openFolder untouched, so this sets the box back to
    // the volume of the folder still open.
    showVolumeOfOpenFolder();
}

void DirForm::Command1_Click()
{
    // The result is the folder last opened, not the highlighted row: a sub-folder that is only
    // selected must first be opened by a double click or Enter.
    Vars::DialogResult = m_openFolder;
    // The writing follows, which restores the pointer.
    SetBusyPointer();
    accept();
}

void DirForm::Command2_Click()
{
    Vars::DialogResult.clear();
    reject();
}

void DirForm::Dir1_Open(QListWidgetItem* item)
{
    if (!item)
        return;
    // The path is copied out first because a successful openFolder clears the list and deletes the
    // item, which must not be touched afterwards. An empty path marks the open folder's own row,
    // where there is nothing to do.
    const QString folder = item->data(kFolderRole).toString();
    if (folder.isEmpty() || !openFolder(folder))
        return;
    // Needed because a step up or down can cross a mount point and so change the volume.
    showVolumeOfOpenFolder();
}

void DirForm::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button: Esc leaves the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DirForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Dir1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Dir1_Open(Dir1->currentItem());
            // True consumes the key, so neither the list nor the dialog acts on the same Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Makes a folder the open one and rebuilds the list, or returns false with everything as it was.
bool DirForm::openFolder(const QString& path)
{
    // An absolute, cleaned path has no ".." and no slash at its end, so "/home/user/../data/"
    // becomes "/home/data". isOnVolume relies on this form when it compares beginnings of paths.
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // This test must stay ahead of clear(), or an unreadable folder would leave the user with an
    // empty list.
    if (!canRead(folder))
        return false;

    Dir1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The open folder first, by its whole path, then the way up and its sub-folders.
    auto* current = new QListWidgetItem(openIcon, QDir::toNativeSeparators(folder), Dir1);
    QFont bold = current->font();
    bold.setBold(true);
    current->setFont(bold);
    const QDir dir(folder);
    if (!dir.isRoot()) {
        auto* up = new QListWidgetItem(closedIcon, QStringLiteral(".."), Dir1);
        // For an absolute folder, absolutePath gives the parent: "/home/data" leads up to "/home".
        // The root has no parent and so gets no such row.
        up->setData(kFolderRole, QFileInfo(folder).absolutePath());
    }
    // Without QDir::Hidden in the filter, hidden folders are not listed.
    const QFileInfoList subFolders
        = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subFolders) {
        auto* item = new QListWidgetItem(closedIcon, sub.fileName(), Dir1);
        item->setData(kFolderRole, sub.absoluteFilePath());
    }
    // The first row carries no folder, so pressing Enter straight after opening does nothing until
    // the user moves to another row.
    Dir1->setCurrentRow(0);
    Dir1->setToolTip(QDir::toNativeSeparators(folder));
    m_openFolder = folder;
    return true;
}

void DirForm::showVolumeOfOpenFolder()
{
    // The deepest mount point that holds the open folder.
    int best = -1;
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString root = Drive1->itemText(i);
        // The longest matching root wins: with "/", "/mnt" and "/mnt/usb" in the box,
        // "/mnt/usb/docs" lies on all three and best ends at "/mnt/usb". If none matches, best
        // stays -1 and the box shows no selection.
        if (isOnVolume(m_openFolder, root) && (best < 0 || root.size() > Drive1->itemText(best).size()))
            best = i;
    }
    // Without the blocker the new index would run Drive1_Change, which would open the volume's
    // root in place of the folder the user is in.
    const QSignalBlocker blocker(Drive1);
    Drive1->setCurrentIndex(best);
}
