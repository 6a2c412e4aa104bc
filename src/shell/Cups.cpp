/*
 * Wraps the calls the shell makes to the CUPS scheduler: it lists queues, reads one queue's state
 * and default paper, submits a PDF as a job and cancels jobs. libcups is opened at run time
 * through QLibrary. Each public function first calls connectToScheduler, which returns null when
 * the library or the scheduler is missing, and only then calls through lib(). Every function opens
 * its own connection, and Closer frees it together with each IPP response when the function
 * returns. Failures are reported as a Trouble with a reason for the user, taken from the
 * scheduler's last error.
 */
#include "shell/Cups.h"

#include <QLibrary>
#include <QSizeF>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>
#include <memory>

namespace cups {
namespace {

// libcups is loaded when the program first asks for a printer, not at every
// start: linked, it would bring its own libraries (TLS, Kerberos, Avahi) into
// every run, megabytes and milliseconds of each start for a program that is
// mostly used without printing.
#define KVISTUM_CUPS_CALLS(X) \
    X(cupsAddOption) \
    X(cupsCancelJob2) \
    X(cupsCreateJob) \
    X(cupsDoRequest) \
    X(cupsEncryption) \
    X(cupsFinishDocument) \
    X(cupsFreeDests) \
    X(cupsFreeJobs) \
    X(cupsFreeOptions) \
    X(cupsGetDests2) \
    X(cupsGetJobs2) \
    X(cupsLastError) \
    X(cupsLastErrorString) \
    X(cupsServer) \
    X(cupsStartDocument) \
    X(cupsWriteRequestData) \
    X(httpAssembleURIf) \
    X(httpClose) \
    X(httpConnect2) \
    X(ippAddInteger) \
    X(ippAddString) \
    X(ippAddStrings) \
    X(ippDelete) \
    X(ippFindAttribute) \
    X(ippGetBoolean) \
    X(ippGetInteger) \
    X(ippGetString) \
    X(ippNewRequest) \
    X(ippPort) \
    X(pwgMediaForPWG)

// One pointer per listed call, each typed with decltype of the real declaration, so the cups
// headers are still needed for the types while nothing is linked.
struct Library {
#define KVISTUM_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    KVISTUM_CUPS_CALLS(KVISTUM_CUPS_POINTER)
#undef KVISTUM_CUPS_POINTER
};

// The library's calls, or null where libcups is not installed. Loaded once,
// from whichever thread asks first.
const Library *loaded()
{
    static const Library *const calls = []() -> const Library * {
        // Version 2 asks for the library's major version, so only that soname is loaded. The
        // object is static, so the library stays loaded for the program's lifetime.
        static QLibrary file(QStringLiteral("cups"), 2);
        if (!file.load())
            return nullptr;
        static Library found;
        // The && short-circuits: once one name fails to resolve, the rest are not looked up. A
        // library missing any call is then treated as not installed at all.
        bool complete = true;
#define KVISTUM_CUPS_RESOLVE(name) \
    complete = complete && (found.name = reinterpret_cast<decltype(found.name)>(file.resolve(#name)));
        KVISTUM_CUPS_CALLS(KVISTUM_CUPS_RESOLVE)
#undef KVISTUM_CUPS_RESOLVE
        return complete ? &found : nullptr;
    }();
    // The static initialiser runs once, so a failed load is never retried during a run.
    return calls;
}

// Only called once a public function has found the library loaded.
const Library &lib() { return *loaded(); }

// printer-state and job-state as IPP numbers them.
constexpr int PrinterStopped = 5;
constexpr int JobHeld = 4;
constexpr int JobStopped = 6;
constexpr int JobCanceled = 7;
constexpr int JobAborted = 8;

// Deleter for both handle types. unique_ptr calls it only for non-null handles, and it runs
// through lib(), which is valid because a handle exists only once the library has loaded.
struct Closer {
    void operator()(http_t *http) const { lib().httpClose(http); }
    void operator()(ipp_t *ipp) const { lib().ippDelete(ipp); }
};
using Connection = std::unique_ptr<http_t, Closer>;
using Response = std::unique_ptr<ipp_t, Closer>;

Connection connectToScheduler()
{
    if (!loaded())
        return nullptr; // no CUPS on this machine: as a service that does not run
    // The arguments are any address family, blocking mode and a 5000 ms connect timeout. A null
    // result (the scheduler is unreachable) is handled by callers exactly like a missing library.
    return Connection(lib().httpConnect2(lib().cupsServer(), lib().ippPort(), nullptr, AF_UNSPEC, lib().cupsEncryption(), 1, 5000, nullptr));
}

const Trouble NoService{QStringLiteral("utskriftstjenesten kjører ikke")};

// The scheduler's own words for the last failed request, in the user's terms where we know them.
Trouble lastTrouble()
{
    // Reads the status of the most recent request made on this thread, so it must be called right
    // after the request that failed.
    switch (lib().cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_FOUND:
        return {QStringLiteral("skriveren finnes ikke lenger")};
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return {QStringLiteral("skriveren tar ikke imot utskrifter")};
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return NoService;
    default:
        return {QStringLiteral("utskriftstjenesten svarte: ") + QString::fromUtf8(lib().cupsLastErrorString())};
    }
}

QByteArray queueUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    lib().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", lib().ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    // The char buffer is turned into a QByteArray up to its terminating NUL before the buffer goes
    // out of scope.
    return uri;
}

Response printerAttributes(http_t *http, const QString &queue)
{
    ipp_t *request = lib().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri(queue).constData());
    static const char *const wanted[] = {"printer-state", "printer-is-accepting-jobs", "media-default"};
    lib().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    // cupsDoRequest takes over and frees the request, so only the response needs freeing here. It
    // is null when the request could not be sent.
    return Response(lib().cupsDoRequest(http, request, "/"));
}

// Reads the first value of an attribute with the given tag, and returns `otherwise` when the
// attribute is absent. Booleans need their own getter, so the tag picks which one is used.
int integer(ipp_t *response, const char *name, ipp_tag_t tag, int otherwise)
{
    ipp_attribute_t *attribute = lib().ippFindAttribute(response, name, tag);
    return attribute ? (tag == IPP_TAG_BOOLEAN ? lib().ippGetBoolean(attribute, 0) : lib().ippGetInteger(attribute, 0))
                     : otherwise;
}

// Status codes above the last successful one count as failure.
bool failed() { return lib().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }

} // namespace

Queues queues()
{
    Queues found;
    const Connection http = connectToScheduler();
    if (!http)
        return found;
    // A working connection counts as a running service even when it reports no queues.
    found.serviceRuns = true;
    cups_dest_t *dests = nullptr;
    const int count = lib().cupsGetDests2(http.get(), &dests);
    for (int i = 0; i < count; ++i) {
        // Named instances of a queue share its name, so they are skipped to list each queue once.
        // A default that is only an instance leaves defaultName empty.
        if (dests[i].instance)
            continue;
        const QString name = QString::fromUtf8(dests[i].name);
        found.names.append(name);
        if (dests[i].is_default)
            found.defaultName = name;
    }
    lib().cupsFreeDests(count, dests);
    return found;
}

QueueFacts queueFacts(const QString &queue)
{
    QueueFacts facts;
    // A4 stays the answer whenever the scheduler gives no usable default paper, including on every
    // error return.
    facts.media = QPageSize(QPageSize::A4);
    const Connection http = connectToScheduler();
    if (!http) {
        facts.trouble = NoService;
        return facts;
    }
    const Response response = printerAttributes(http.get(), queue);
    if (!response || failed()) {
        facts.trouble = lastTrouble();
        return facts;
    }
    // A missing attribute counts as accepting (1). A refusing queue still gets its paper size read
    // below.
    if (!integer(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN, 1))
        facts.trouble = {QStringLiteral("skriveren tar ikke imot utskrifter")};
    ipp_attribute_t *media = lib().ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO);
    // IPP_TAG_ZERO matches the attribute whatever its tag. pwgMediaForPWG gives sizes in
    // hundredths of a millimetre, so a width of 21000 becomes 210 mm.
    if (const pwg_media_t *size = media ? lib().pwgMediaForPWG(lib().ippGetString(media, 0, nullptr)) : nullptr)
        facts.media = QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter);
    return facts;
}

Submission submit(const QString &queue, const QString &title, const QByteArray &pdf, int copies)
{
    Submission sent;
    const Connection http = connectToScheduler();
    if (!http) {
        sent.trouble = NoService;
        return sent;
    }
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    cups_option_t *options = nullptr;
    // cupsAddOption returns the new option count. The array starts null and is grown by the call.
    const int optionCount = lib().cupsAddOption("copies", QByteArray::number(copies).constData(), 0, &options);
    sent.job = lib().cupsCreateJob(http.get(), name.constData(), jobTitle.constData(), optionCount, options);
    lib().cupsFreeOptions(optionCount, options);
    // A job id of 0 means the scheduler refused to create the job.
    if (sent.job == 0) {
        sent.trouble = lastTrouble();
        return sent;
    }
    // Create, start, write, then finish, with the document marked as the last one. Any failed step
    // cancels the job already created, so no empty job is left in the queue.
    if (lib().cupsStartDocument(http.get(), name.constData(), sent.job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
            != HTTP_STATUS_CONTINUE
        || lib().cupsWriteRequestData(http.get(), pdf.constData(), size_t(pdf.size())) != HTTP_STATUS_CONTINUE
        || lib().cupsFinishDocument(http.get(), name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        sent.trouble = lastTrouble();
        lib().cupsCancelJob2(http.get(), name.constData(), sent.job, 0);
        return sent;
    }

    // What became of it: a job in a stopped queue waits there.
    ipp_t *request = lib().ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queueUri(queue).constData());
    lib().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", sent.job);
    const Response job(lib().cupsDoRequest(http.get(), request, "/"));
    // A missing state reads as 0, which matches none of the cases below, so the job counts as
    // neither refused nor waiting.
    const int state = integer(job.get(), "job-state", IPP_TAG_ENUM, 0);
    if (state == JobCanceled || state == JobAborted) {
        sent.trouble = {QStringLiteral("utskriftstjenesten stoppet jobben")};
        return sent;
    }
    const Response printer = printerAttributes(http.get(), queue);
    // A missing printer-state defaults to 3, so an unknown state is never taken as stopped (5).
    const bool stopped = integer(printer.get(), "printer-state", IPP_TAG_ENUM, 3) == PrinterStopped;
    sent.waits = stopped || state == JobHeld || state == JobStopped;
    if (sent.waits) {
        cups_job_t *jobs = nullptr;
        // Only the list's length is used: active jobs of this queue from every user. The list is
        // freed when any were returned.
        const int count = lib().cupsGetJobs2(http.get(), &jobs, name.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        if (count > 0)
            lib().cupsFreeJobs(count, jobs);
        // At least 1, because this job is waiting even when the count comes back 0 or negative.
        sent.waiting = std::max(1, count);
    }
    return sent;
}

void cancel(const QString &queue, int job)
{
    // Does nothing when there is no service. The 0 cancels the job without purging its record.
    if (const Connection http = connectToScheduler())
        lib().cupsCancelJob2(http.get(), queue.toUtf8().constData(), job, 0);
}

} // namespace cups
