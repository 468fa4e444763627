// Whole jobs through the shared object's exports, from TAVRIN_JobStart to TAVRIN_JobEnd, with logging off.
#include "cases.h"
#include "config/model/length.h"
#include "end_to_end/job_documents.h"
#include "share_of_memcpy.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <stdexcept>

namespace quorel::bench {
namespace {

// Of what its compressor is to reach on its own.
constexpr double kJobGoal = 0.8;

// The goals of this case and the next are already for whole jobs, so they are registered with a
// factor of 1.
constexpr Case kUnencodedCase{"Unencoded", Layout::RGB, TCompressionMethod::Unencoded, 0, {0.5, 0.5, 0.5}};
constexpr Case kIndustrialCase{"OSTREL", Layout::KCMY, TCompressionMethod::OSTREL, 0, {0.25, 0.25, 0.25}};

// The database document, the context and the job description all use this one name; if they
// differed, the library would not find the model.
constexpr const char* kModel = "Bench";

struct CountingHost {
    // Only the size is counted. The return value must be above 0, since a refused chunk would stop
    // the stream, and the closing call with size 0 adds nothing.
    static int32_t TAVRIN_CALL callback(const void* /*data*/, uint32_t size, void* userData)
    {
        static_cast<CountingHost*>(userData)->bytes += size;
        return 1;
    }

    size_t bytes = 0;
};

// Anything but TAVRIN_OK throws, the output warning included, so a job that breaks off never
// enters the timings.
void check(ApiResultCode result)
{
    if (result != TAVRIN_OK) {
        throw std::runtime_error("the library returned " + std::to_string(result));
    }
}

// PCL3GUI wherever it can announce the method: it has the byte methods for planes only.
TRasterLangID languageFor(const Case& what)
{
    using enum TCompressionMethod;
    if (what.method == OSTREL) {
        return TRasterLangID::RASTER_OSTREL;
    }
    // RLE on RGB thus goes out as RTL_VLTRA, while Bert on BGRX and Adaptative on KCMY go out as
    // PCL3GUI_VLTRA.
    const bool encodesPixels =
        what.method == Bert || what.method == Taos || what.method == Kovra || what.method == Kovra2;
    return encodesPixels || what.layout == Layout::KCMY ? TRasterLangID::PCL3GUI_VLTRA : TRasterLangID::RTL_VLTRA;
}

// A context keeps the printer that it has loaded, so the database need not outlive this.
ContextHandle contextFor(const Case& what, CRasterFormat format)
{
    const auto level = static_cast<int32_t>(what.filterLevel);
    format.compression = {what.method, level, level};
    const test::TempFolder folder;
    // The database must be written and its folder named before the context is created, because
    // that is when the model is loaded.
    folder.write("quorel.xml", test::PrinterBuilder(kModel).language(languageFor(what)).format(format).document());
    TAVRIN_ConfigureRasterFileDataFolderPath(folder.path().c_str()); // takes the folder although it has no quorel.dat

    ContextHandle context = nullptr;
    check(TAVRIN_CreateContext("1", kModel, &context));
    return context;
}

// Runs a complete one-page job in the order that the library demands. Each round starts a new job,
// so parsing the descriptions and closing the stream are part of the measured time.
size_t printJob(ContextHandle context, const std::string& pageInfo, const std::string& formatInfo, const Page& page)
{
    CountingHost host;
    JobHandle job = nullptr;
    check(TAVRIN_JobStart_Context(&job, test::jobInfo(kModel, host).c_str(), context));
    check(TAVRIN_PageStart(job, pageInfo.c_str()));
    check(TAVRIN_RasterStart(job, formatInfo.c_str(), nullptr, 0, 0, kPageWidth, kPageHeight, kPageWidth, kPageHeight));
    for (int y = 0; y < kPageHeight; ++y) {
        check(TAVRIN_RasterRow(job, page.row(y).data()));
    }
    check(TAVRIN_RasterEnd(job));
    check(TAVRIN_PageEnd(job));
    check(TAVRIN_JobEnd(job));
    // The last chunks arrive during TAVRIN_JobEnd, so the count is complete only now, and host has
    // to live until then.
    return host.bytes;
}

PageSender senderFor(const Case& what, const Page& page)
{
    // Page sizes are in 1/9600 inch, which makes 16 units per pixel at 600 dpi: the width of
    // 21,600 pixels becomes 345,600. RASTER_OSTREL counts pixels, hence 1.
    const uint32_t unitsPerPixel =
        languageFor(what) == TRasterLangID::RASTER_OSTREL ? 1 : kLengthUnitsPerInch / kResolution;
    // The context and both documents are made once, when the sender is, so the timed rounds reuse
    // them.
    return [context = contextFor(what, page.format),
            pageInfo = test::pageInfo(kPageWidth * unitsPerPixel, kPageHeight * unitsPerPixel),
            formatInfo = test::rasterFormatInfo(page.format),
            &page] { return printJob(context, pageInfo, formatInfo, page); };
}

// The lambda keeps a reference to the case until the benchmark runs, so the case must have static
// storage. For RLE on a blank page, 0.8 times 0.6 gives a goal of 0.48.
void registerJobs(const Case& what, double shareOfGoal)
{
    for (const Picture picture : kPictures) {
        registerAgainstMemcpy(std::string("job/") + what.name, picture, what.layout,
                              shareOfGoal * what.goalFor(picture),
                              [&what](const Page& page) { return senderFor(what, page); });
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Case& what : kCompressorCases) {
        registerJobs(what, kJobGoal);
    }
    registerJobs(kUnencodedCase, 1);
    registerJobs(kIndustrialCase, 1);
    return true;
}();

} // namespace
} // namespace quorel::bench
