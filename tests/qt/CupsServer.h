#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <string>
#include <vector>

// A CUPS scheduler of the test's own: configuration, spool, logs and its
// socket in a fresh temporary folder, no network port and no system
// service. This process and the CUPS tools it runs reach it through
// CUPS_SERVER (libcups reads it once, at its first use in a thread). The
// scheduler goes with the object, or with this process if that dies first.
class CupsServer {
public:
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // A PDF printer queue on Letter paper that writes each job's document to
    // document(), made the default destination.
    void addDefaultPrinter(const QString& name);
    void removePrinter(const QString& name);
    // The queue refuses every job from now on.
    void rejectJobs(const QString& name);
    // Saves the user's own options as lpoptions does, with its arguments,
    // under this server's HOME, never the real user's.
    void setUserOptions(const QStringList& arguments);
    // Forgets every option the user saved.
    void clearUserOptions();

    QString document() const { return folder_ + "/printed.pdf"; }
    // Waits until the scheduler holds no pending job; false after 30 s.
    bool waitUntilIdle() const;
    // The name of each finished job, oldest first.
    QStringList completedJobs() const;
    // The newest finished job's attribute `name` as CUPS writes it (for
    // example "two-sided-long-edge"); empty when the job has none.
    std::string lastJobAttribute(const std::string& name) const;

    // Runs a CUPS or poppler tool on this server; its standard output. Throws
    // std::runtime_error when it fails.
    QString run(const QString& program, const QStringList& arguments) const;

private:
    struct Job {
        int id;
        QString name;
    };
    // Every finished job, oldest first.
    std::vector<Job> finishedJobs() const;
    void writeConfiguration() const;
    void start();

    QString folder_;
    pid_t pid_ = -1;
    QByteArray savedServer_, savedHome_;
};
