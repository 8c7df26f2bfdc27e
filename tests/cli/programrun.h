#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

// One run of the real program with arguments, without any display (DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), in the C locale, with its
// per-user store under configHome (XDG_CONFIG_HOME and HOME). The caller's
// events go on while the program runs, so that a test's server can answer it.
struct ProgramRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
    bool crashed = false;

    static ProgramRun start(const QString& configHome, const QStringList& arguments,
                            const QStringList& extraEnvironment = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        env.insert(QStringLiteral("HOME"), configHome);
        for (const QString& assignment : extraEnvironment) {
            const qsizetype equals = assignment.indexOf(u'=');
            env.insert(assignment.left(equals), assignment.mid(equals + 1));
        }
        process.setProcessEnvironment(env);
        ProgramRun run;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop,
                         [&loop](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) loop.quit();
                         });
        QTimer::singleShot(90'000, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(MOVRANT_PROGRAM), arguments);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            run.crashed = true;
        }
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        run.crashed = run.crashed || process.exitStatus() != QProcess::NormalExit;
        run.status = process.exitCode();
        return run;
    }
};

// A file's bytes, to compare a store before and after a run; "<none>" when
// there is no such file.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}
