#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/AppPath.h"
#include "platform/ui/EndProgram.h"
#include "platform/ui/Pointer.h"
#include "start/DbSchema.h"
#include "start/Vars.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

/// A fresh program folder with a fresh empty database, the shared state at its start values
/// and the folder as the program's. The database is not opened.
class TestFolder
{
public:
    explicit TestFolder(bool withDatabase = true)
    {
        Vars::ResetState();
        ResetProgramEnded();
        SetNormalPointer();
        SetAppPath(m_dir.path());
        if (withDatabase) {
            const QString failure = CreateEmptyDatabase(m_dir.path());
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        }
    }
    ~TestFolder()
    {
        CloseAllWindows();
        Vars::ResetState();
        ResetProgramEnded();
        SetAppPath(QString());
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString path() const { return m_dir.path(); }

    /// Puts a small picture into the folder: a 1 by 1 GIF, or a 16 by 16 icon for ".ico".
    void WritePicture(const QString& name) const
    {
        const QString file = path() + QLatin1Char('/') + name;
        if (name.endsWith(QStringLiteral(".ico"))) {
            QImage icon(16, 16, QImage::Format_ARGB32);
            icon.fill(Qt::blue);
            EXPECT_TRUE(icon.save(file, "ICO"));
            return;
        }
        QFile gif(file);
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000"
                                      "010001000002024401003b"));
    }

    /// Opens the database as the start window would.
    static void Open() { ASSERT_TRUE(Vars::OpenDatabase()); }

    /// Runs a statement on the shared connection.
    static int Exec(const QString& sql, const QVariantList& params = {})
    {
        return Vars::DbConn->Execute(sql, params);
    }

    /// One value of the first row of a query, as text ("<none>" when there is no row).
    static QString Scalar(const QString& sql, const QVariantList& params = {})
    {
        Recordset rs;
        rs.Open(sql, *Vars::DbConn, params);
        const QString v
            = rs.EOF() ? QStringLiteral("<none>") : Vars::NzZero(rs.Field(rs.ColumnNames().at(0)));
        rs.Close();
        return v;
    }

    /// Deletes every window still alive, without any unload question. Only the windows that no
    /// other widget owns: a combo box's pop-up or a dialog goes with the window that owns it.
    static void CloseAllWindows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                windows << w;
        // Deleting one window may delete another with it.
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
    }

private:
    QTemporaryDir m_dir;
};

/// Shows a window, makes it the active window and waits until it is: a real X server without
/// a window manager activates nothing by itself.
inline bool ShowActive(QWidget* window, int timeout = 2000)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, timeout);
}

/// Lets deferred deletions and queued calls run.
inline void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// The one visible top-level window with that object name, or nullptr.
template <class T = QWidget> T* FindWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<T*>(w);
    return nullptr;
}

/// Names of the visible top-level windows.
inline QStringList VisibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            names << w->objectName();
    names.sort();
    return names;
}
