// A job as the exported functions would drive it:
//
//     TestJob job(PrinterBuilder().with(Capability::HasCutter));
//     job.start(kStandardMode + element("Cutter", "On"));
//     job.pageStart(kInchPage);
#pragma once

#include "common/log.h"
#include "common/xml/xml_operations.h"
#include "job/job_manager.h"
#include "pdls/drivers/page_config.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_reader.h"

#include <gmock/gmock.h>

#include <functional>
#include <variant>

namespace quorel::test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Nothing is escaped, so the content may be nested elements, and plain text must already be valid
// XML.
inline std::string element(const std::string& name, const std::string& content, const std::string& attributes = "")
{
    return "<" + name + " " + attributes + ">" + content + "</" + name + ">";
}

// The type is put between single quotes and therefore must not contain one.
inline std::string printMode(const std::string& type, const std::string& settings)
{
    return element("PrintMode", settings, "type='" + type + "'");
}

// What selects the modes that PrinterBuilder makes.
inline const std::string kPlain = "<MediaTypeId builtinUniqueId='Plain'/>";
inline const std::string kStandardSettings = "<Quality>Normal</Quality>";
inline const std::string kHalftoneSettings = "<Passes>4</Passes><Direction>Bidir</Direction>"
                                             "<VertResolution>600</VertResolution>"
                                             "<PrinterResolution>600</PrinterResolution>";
// Builds on the halftone settings, so it has to stay below them: a string constant defined earlier
// in this header is initialised earlier.
inline const std::string kContoneSettings =
    kHalftoneSettings + "<Bpp>8</Bpp><Color>COLOR</Color><PrintQuality>NORMAL</PrintQuality><Speed>40</Speed>";
inline const std::string kStandardMode = printMode("Standard", kPlain + kStandardSettings);
inline const std::string kHalftoneMode = printMode("Halftone", kPlain + kHalftoneSettings);
inline const std::string kContoneMode = printMode("Contone", kPlain + kContoneSettings);

// Sizes are normally in 9600ths of an inch, which makes one pixel at 600 dpi 16 units. The
// industrial tests pass pixels instead.
inline std::string pageOf(int64_t width, int64_t height)
{
    return element("Width", std::to_string(width)) + element("Height", std::to_string(height));
}

inline const std::string kInchPage = pageOf(9600, 9600);

// Each letter of the layout is one bit of a pixel, and the order attribute, not the place in the
// document, ranks the plane.
inline std::string plane(int order, const std::string& layout, int hres = 600, int vres = 600)
{
    return formatText("<Plane order='%d' hres='%d' vres='%d' layout='%s'/>", order, hres, vres, layout.c_str());
}

// The alignment is always written, so a test for a document without one has to call element
// itself.
inline std::string formatOf(const std::string& planes, int alignment = 1)
{
    return element("RasterFormat", planes, formatText("alignment='%d'", alignment));
}

// Eight letters for each colour make 24 bits, so a pixel is three bytes and a row of 9 pixels is
// 27.
inline const std::string kRgbLayout = "RRRRRRRRGGGGGGGGBBBBBBBB";
inline const std::string kRgb = formatOf(plane(0, kRgbLayout));
// One bit per pixel in each of four planes: a row of 3 pixels needs one byte per plane, four in
// all.
inline const std::string kKcmy = formatOf(plane(0, "K") + plane(1, "C") + plane(2, "M") + plane(3, "Y"));

// Every field of MediaManagement that a printer insists on.
inline const std::string kMediaValues =
    "<InputTension>1</InputTension><NavigableByOmas>True</NavigableByOmas><Cutter>Off</Cutter>"
    "<AdvanceFactor>2</AdvanceFactor><Vacuum>3</Vacuum><DryTemp>4</DryTemp><CureTemp>5</CureTemp>"
    "<DryWarmUpOffsetTemp>6</DryWarmUpOffsetTemp><CureWarmUpOffsetTemp>7</CureWarmUpOffsetTemp>"
    "<DryCoolDownOffsetTemp>8</DryCoolDownOffsetTemp><CureCoolDownOffsetTemp>9</CureCoolDownOffsetTemp>"
    "<DryPowerMin>10</DryPowerMin><HeatAirFlow>11</HeatAirFlow><MediaName>Vinyl</MediaName>";

using Feature = std::variant<Capability, Flavour>;

// Takes the builder by value and returns the changed copy, so tests can derive many printers from
// one base without altering it.
inline PrinterBuilder with(PrinterBuilder printer, const std::vector<Feature>& features)
{
    for (const Feature& feature : features) {
        // Capability and Flavour are separate types, and the generic lambda lets each reach its
        // own overload.
        std::visit([&](auto each) { printer.with(each); }, feature);
    }
    return printer;
}

inline PrinterBuilder printerOfAllModes()
{
    // HasBpp is needed because the contone settings carry a Bpp element, which a printer without
    // it refuses.
    return PrinterBuilder().with(Capability::HasBpp).standardMode().contoneMode().halftoneMode();
}

// Takes the driver's place, and keeps what it is told.
struct SpyDriver final : IRasterLang {
    // Not noted, because the spy is installed only after the job has started.
    bool StartJob(const std::string&) override { return true; }
    bool EndJob() override { return note("EndJob"); }
    // Just the copy whose type matches the given configuration is updated; the others keep their
    // earlier values. The configuration is stored before accepts is asked, so it can be inspected
    // even for a refused page, which leaves no "StartPage" behind.
    bool StartPage(const _IRasterLangConfig& given) override
    {
        keep<_TPCL3GUIVltraRasterLangConfig>(given, vltra);
        keep<_TPCL3GUIGlmrRasterLangConfig>(given, glmr);
        keep<_THPGL2VltraRasterLangConfig>(given, hpgl2);
        keep<_TOstrelRasterLangConfig>(given, ostrel);
        return accepts() && note("StartPage");
    }
    bool EndPage() override { return note("EndPage"); }
    bool StartRaster(const _TRasterTransferInfo& given) override
    {
        // Stored even if the block is then turned down, so after a refusal this shows the refused
        // block.
        block = given;
        return accepts() && note("StartRaster");
    }
    bool SendRowPlane(const uint8_t* row, uint32_t number) override
    {
        // Keeps the address and not the bytes, so an entry is readable only while the sender's
        // buffer lives, and shows whatever that buffer holds at the time.
        planes.emplace_back(row, number);
        return true;
    }
    bool EndRaster(bool lastOfPage) override { return note(lastOfPage ? "EndRaster last" : "EndRaster"); }
    void AbortJob() override { note("AbortJob"); }
    bool HasOutputError() const override { return false; }
    bool EmbedPrintPreview(Bytes) override { return note("Preview"); }

    // Shared by pages and blocks: to turn down only a block, set it after pageStart.
    std::function<bool()> accepts = [] { return true; }; // a page or a block
    // Accepted calls in order. Rows are left out and go to planes.
    std::vector<std::string> calls;
    _TPCL3GUIVltraRasterLangConfig vltra;
    _TPCL3GUIGlmrRasterLangConfig glmr;
    _THPGL2VltraRasterLangConfig hpgl2;
    _TOstrelRasterLangConfig ostrel;
    _TRasterTransferInfo block;
    std::vector<std::pair<const uint8_t*, uint32_t>> planes;

private:
    // Returns true so that it can end a condition; after a false accepts() it is not reached and
    // nothing is recorded.
    bool note(const char* call)
    {
        calls.emplace_back(call);
        return true;
    }

    template <typename Config>
    static void keep(const _IRasterLangConfig& given, Config& copy)
    {
        if (const auto* config = dynamic_cast<const Config*>(&given)) {
            copy = *config;
        }
    }
};

// Holds one printer description and at most one job at a time. handle is empty until a start
// function has run, so pages, rows and the accessors to the job need a start first. Each start
// replaces the job, while changes made through printer() persist.
class TestJob {
public:
    explicit TestJob(const PrinterBuilder& printer = PrinterBuilder()) : database(printer.load()) {}

    // The address is written as hexadecimal without a prefix and the user data with 0x. The user
    // data is this object's host, which ties the output to this job, so the TestJob must outlive
    // its job.
    std::string callback(const std::string& attributes = "") const
    {
        return formatText("<PrinterDataProcCallback address='%" PRIxPTR "' userData='0x%" PRIXPTR "' %s/>",
                          reinterpret_cast<uintptr_t>(&RecordingHost::callback), addressOf(&host), attributes.c_str());
    }

    // With nothing added to the description.
    JobResultCode startExactly(const std::string& content, ContextHandle context = nullptr)
    {
        // The previous job goes first and the log is cleared afterwards, so nothing logged while
        // it is torn down counts against the new one.
        handle.reset();
        log.clear();
        const XmlDocument document = CXmlOperations::parseXmlMemory(element("JobInfo", content));
        return JobManager::GetInstance()->IntializeJobComponents(handle, document.root(), *database, context);
    }

    // The model and the callback are added, unless the settings have their own.
    JobResultCode start(const std::string& settings = kStandardMode)
    {
        return startExactly(settings + "<PrinterModel>Test Printer</PrinterModel>" + callback());
    }

    // Starts a job that must start, and takes its driver away.
    SpyDriver& spy(const std::string& settings = kStandardMode)
    {
        // Throws because a function that returns a reference cannot use the ASSERT macros, which
        // return without a value.
        if (start(settings) != TAVRIN_OK) {
            throw std::runtime_error("job refused: " + testing::PrintToString(errors()));
        }
        auto driver = std::make_unique<SpyDriver>();
        SpyDriver& result = *driver;
        // Moving the pointer does not move the object, so the returned reference stays valid until
        // the next start replaces the job. The job's former driver is destroyed here.
        handle->m_pCommonData->m_pRasterLang = std::move(driver);
        return result;
    }

    JobResultCode pageStart(const std::string& content = kInchPage)
    {
        log.clear();
        return handle->pageHolder->PageStart(element("PageInfo", content).c_str(), *handle);
    }

    JobResultCode rasterStart(const std::string& format, uint32_t width, uint32_t rows, uint32_t offX = 0,
                              uint32_t offY = 0, const char* palette = nullptr)
    {
        log.clear();
        // The size is passed twice, as source and as destination, so no scaling is requested.
        return handle->dataFormatHolder->RasterStart(format.c_str(), palette, offX, offY, width, rows, width, rows);
    }

    // Only the address is passed on. The vector must therefore hold a complete row of the current
    // block's format.
    JobResultCode row(const PixelRow& pixels) { return handle->dataFormatHolder->RasterData(pixels.data()); }
    JobResultCode rasterEnd() { return handle->dataFormatHolder->RasterEnd(); }
    JobResultCode pageEnd() { return handle->pageHolder->PageEnd(*handle); }
    JobResultCode end() { return handle->jobHolder->JobEnd(); }
    JobResultCode abort() { return handle->jobHolder->JobAbort(*handle); }
    JobResultCode flush() { return handle->jobHolder->JobFlush(); }
    // 7 is the length of "picture" without its terminator.
    JobResultCode preview() { return handle->jobHolder->EmbedPrintPreview("picture", 7); }

    const JobOptions& options() const { return *handle->jobHolder; }
    const CommonData& shared() const { return *handle->m_pCommonData; }
    // Gives write access to the loaded model, so a test can set values after loading, before the
    // start that is to use them.
    _TPrinterModelData& printer() { return database->m_printerModels.front(); }

    // Since the last start of any kind, less the record with which every failed job start ends.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> messages;
        for (const LogRecord& record : log.records()) {
            if (record.level == Level::Error && !record.message.starts_with("pJob->pRasterJob->JobStart failed")) {
                messages.push_back(record.message);
            }
        }
        return messages;
    }

    // Members are destroyed from the bottom up, so the job goes before the description, host and
    // log that it may still use.
    LogCapture log;
    RecordingHost host;
    std::unique_ptr<CConfigInfoXML> database;
    std::unique_ptr<CJobInfo> handle;
};

} // namespace quorel::test
