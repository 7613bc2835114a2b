/*
 * Runs a private CUPS scheduler in a temporary folder, so that print tests need neither the
 * machine's printers nor its settings. The constructor makes the folder, points the environment at
 * it, writes the configuration and starts cupsd; the destructor stops cupsd, restores CUPS_SERVER
 * and HOME and deletes the folder. In between, queues and options are handled by the command-line
 * tools and finished jobs are read through libcups, both of which find this scheduler by
 * CUPS_SERVER. Failures are thrown as std::runtime_error, often with the scheduler's own log in
 * the text.
 */
#include "CupsServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <algorithm>
#include <map>
#include <grp.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The CUPS and poppler tools, where the build found them.
QString tool(const QString& name)
{
    static const std::map<QString, QString> kTools = {
        {"cupsd", MORVALLO_CUPSD},       {"lpadmin", MORVALLO_LPADMIN},     {"lpstat", MORVALLO_LPSTAT},
        {"cupsreject", MORVALLO_CUPSREJECT}, {"lpoptions", MORVALLO_LPOPTIONS},
        {"pdfinfo", MORVALLO_PDFINFO},   {"pdfimages", MORVALLO_PDFIMAGES}, {"pdftoppm", MORVALLO_PDFTOPPM},
    };
    // A name outside the table is an error and is not looked up in PATH, so a test cannot pick up
    // some other installation's tool.
    const auto it = kTools.find(name);
    if (it == kTools.end())
        throw std::runtime_error(name.toStdString() + " is no tool the build looked for");
    return it->second;
}

void writeFile(const QString& name, const QString& text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + name.toStdString());
}

// The user's own group, as CUPS names administrators by group.
QString systemGroup()
{
    const group* own = getgrgid(getgid());
    if (!own)
        throw std::runtime_error("the user's group has no name");
    return QString::fromLocal8Bit(own->gr_name);
}

// Gives an empty string when the file cannot be read. It serves to build error messages, where a
// second failure would hide the first.
QString readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

CupsServer::CupsServer()
{
    // Under /tmp, not TMPDIR: a socket's path must stay short.
    QByteArray pattern = "/tmp/morvallo-cups-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has replaced the X's in the buffer itself, so the name is taken after the call.
    folder_ = QString::fromLocal8Bit(pattern);
    // Run as root, the scheduler runs its filters as the lp user, who must
    // reach the printer description and the spool.
    chmod(pattern.constData(), 0755);
    for (const char* sub : {"root", "spool", "cache", "state", "temp", "log", "home"})
        QDir(folder_).mkpath(sub);

    // Only this server, whatever the machine's or the user's own settings.
    savedServer_ = qgetenv("CUPS_SERVER");
    savedHome_ = qgetenv("HOME");
    // A value that starts with a slash is taken by CUPS as the path of a local socket. It must be
    // the path on the Listen line and the one start() waits for.
    qputenv("CUPS_SERVER", (folder_ + "/cups.sock").toLocal8Bit());
    qputenv("HOME", (folder_ + "/home").toLocal8Bit());
    // Either variable would take precedence over the default printer that addDefaultPrinter sets.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    writeConfiguration();
    start();
}

CupsServer::~CupsServer()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits up to 500 * 10 ms, or 5 seconds, for a normal end. If the child was reaped here,
        // the next waitpid returns -1 and not 0, so SIGKILL is left for a scheduler that is still
        // running.
        for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            QThread::msleep(10);
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    qputenv("CUPS_SERVER", savedServer_);
    qputenv("HOME", savedHome_);
    // Comes last, since the scheduler writes to this folder until it has ended.
    QDir(folder_).removeRecursively();
}

void CupsServer::writeConfiguration() const
{
    const QString& d = folder_;
    writeFile(d + "/cups-files.conf", "ServerRoot " + d + "/root\n"
                                      "RequestRoot " + d + "/spool\n"
                                      "CacheDir " + d + "/cache\n"
                                      "StateDir " + d + "/state\n"
                                      "TempDir " + d + "/temp\n"
                                      "ErrorLog " + d + "/log/error_log\n"
                                      "AccessLog " + d + "/log/access_log\n"
                                      "PageLog " + d + "/log/page_log\n"
                                      "Printcap " + d + "/state/printcap\n"
                                      // This user may set up queues.
                                      "SystemGroup " + systemGroup() + "\n"
                                      // Queues may write their jobs to files.
                                      "FileDevice Yes\n");
    // The socket is the one address listened on, so no network port is taken and the machine's own
    // scheduler may run at the same time.
    writeFile(d + "/cupsd.conf", "Listen " + d + "/cups.sock\n"
                                 "LogLevel warn\n"
                                 "Browsing No\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
}

void CupsServer::start()
{
    // All strings are made before the fork. The child then makes just a few system calls until
    // execl, since locks held by other threads of the parent would stay locked in it.
    const QByteArray program = tool("cupsd").toLocal8Bit();
    const QByteArray config = (folder_ + "/cupsd.conf").toLocal8Bit();
    const QByteArray files = (folder_ + "/cups-files.conf").toLocal8Bit();
    const QByteArray output = (folder_ + "/log/cupsd.out").toLocal8Bit();
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start cupsd");
    if (pid_ == 0) {
        // The scheduler must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, its death signal would never come; a
        // changed parent process id gives that away.
        if (getppid() != parent)
            _exit(1);
        const int out = open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        // With -f the scheduler stays in the foreground, so pid_ remains its process id. Otherwise
        // it would detach and the loop below would take that for an early end.
        execl(program.constData(), program.constData(), "-f", "-c", config.constData(), "-s", files.constData(),
              static_cast<char*>(nullptr));
        // Reached when execl fails. _exit skips the exit handlers and buffered output that the
        // child copied from the test program.
        _exit(127);
    }
    const QString socket = folder_ + "/cups.sock";
    // Allows 1000 * 10 ms, or 10 seconds, for the socket to appear, which is the sign that the
    // scheduler can be reached.
    for (int i = 0; i < 1000 && !QFileInfo::exists(socket); ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped, so its number may be given to another process and must
            // not be signalled later.
            pid_ = -1;
            throw std::runtime_error("cupsd ended at once: " + readFile(folder_ + "/log/cupsd.out").toStdString() +
                                     readFile(folder_ + "/log/error_log").toStdString());
        }
        QThread::msleep(10);
    }
    if (!QFileInfo::exists(socket))
        throw std::runtime_error("cupsd did not open its socket");
}

QString CupsServer::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.start(tool(program), arguments);
    // Fails on a tool that cannot start or takes over 30 seconds, on a crash and on a non-zero
    // exit code, so callers may rely on the output of a run that returns.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + " " + arguments.join(' ') + " failed: ").toStdString() +
                                 process.readAllStandardError().toStdString() +
                                 readFile(folder_ + "/log/error_log").toStdString());
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The queue prints to the file document(), which the FileDevice line of the configuration permits.
// The -E has to follow -p: there it enables the queue and lets it accept jobs, while before it the
// option asks for encryption.
void CupsServer::addDefaultPrinter(const QString& name)
{
    // Generic PDF printer of cups-filters, so that the job's document stays
    // a PDF; on Letter paper, whose landscape printable area is 756 points
    // wide.
    run("lpadmin", {"-p", name, "-E", "-v", "file://" + document(), "-P", MORVALLO_PDF_PPD, "-o", "PageSize=Letter"});
    run("lpadmin", {"-d", name});
}

void CupsServer::removePrinter(const QString& name)
{
    run("lpadmin", {"-x", name});
}

// Polls up to 600 times with 50 ms between, so at least 30 seconds pass before it gives up and
// returns false. Empty output from lpstat means that no job is waiting or printing.
bool CupsServer::waitUntilIdle() const
{
    for (int i = 0; i < 600; ++i) {
        if (run("lpstat", {"-W", "not-completed", "-o"}).trimmed().isEmpty())
            return true;
        QThread::msleep(50);
    }
    return false;
}

void CupsServer::rejectJobs(const QString& name)
{
    run("cupsreject", {name});
}

void CupsServer::setUserOptions(const QStringList& arguments)
{
    run("lpoptions", arguments);
}

// Removes the file that lpoptions keeps under the private HOME. If there is none, the failed
// removal is ignored.
void CupsServer::clearUserOptions()
{
    QFile::remove(folder_ + "/home/.cups/lpoptions");
}

std::vector<CupsServer::Job> CupsServer::finishedJobs() const
{
    cups_job_t* jobs = nullptr;
    // The null name and the 0 ask for the jobs of all queues and all users. For CUPS the completed
    // jobs include cancelled and aborted ones.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    if (count < 0)
        throw std::runtime_error(std::string("cannot list the jobs: ") + cupsLastErrorString());
    std::vector<Job> finished;
    for (int i = 0; i < count; ++i)
        finished.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title)});
    cupsFreeJobs(count, jobs);
    // Job ids rise as jobs are made, so the newest comes last; lastJobAttribute depends on that.
    std::sort(finished.begin(), finished.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return finished;
}

QStringList CupsServer::completedJobs() const
{
    QStringList names;
    for (const Job& job : finishedJobs())
        names.push_back(job.name);
    return names;
}

std::string CupsServer::lastJobAttribute(const std::string& name) const
{
    const std::vector<Job> finished = finishedJobs();
    if (finished.empty())
        throw std::runtime_error("no job has finished");
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    // The host is just part of the job's name here. The request travels over the default
    // connection, which CUPS_SERVER decides.
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(finished.back().id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    // Status codes up to this one count as success. cupsDoRequest has already freed the request,
    // so the response alone is left to delete, and ippDelete accepts a null one.
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        throw std::runtime_error(std::string("cannot read the job's attributes: ") + cupsLastErrorString());
    }
    std::string value;
    // IPP_TAG_ZERO matches a value of any type. An attribute the job does not have gives an empty
    // string, and a text over 1023 bytes is cut.
    if (ipp_attribute_t* attribute = ippFindAttribute(response, name.c_str(), IPP_TAG_ZERO)) {
        char text[1024];
        ippAttributeString(attribute, text, sizeof text);
        value = text;
    }
    ippDelete(response);
    return value;
}

// libcups keeps for good a few strings of each printer description it reads;
// LeakSanitizer is told that they are not the program's leaks.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libcups.so\n";
}
