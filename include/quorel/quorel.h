/*
 * Quorel turns raster rows into the byte stream that a large-format printer understands.
 *
 * Order of calls
 *     TAVRIN_JobStart
 *         TAVRIN_PageStart                 for each page
 *             TAVRIN_RasterStart           for each raster block of the page, top to bottom
 *                 TAVRIN_RasterRow         for each row of the block
 *             TAVRIN_RasterEnd
 *         TAVRIN_PageEnd
 *     TAVRIN_JobEnd                        or TAVRIN_JobAbort, from anywhere
 * A call out of this order returns TAVRIN_E_CALL_SEQUENCE. The stream arrives through the callback that the job
 * description names, on the calling thread, during these calls.
 *
 * Threads
 *     The library starts none. Call it from one thread at a time. The callback may call it too, but not on its own
 *     job: while a job's callback runs, a call on that job gives TAVRIN_E_CALL_SEQUENCE and changes nothing, and the
 *     job goes on once the callback has returned. During the last deliveries of TAVRIN_JobEnd and TAVRIN_JobAbort
 *     the handle is no longer live. Queries, other jobs and other contexts work from the callback as from anywhere.
 *
 * Ownership
 *     Every text, row and record stays the host's, and the library keeps no pointer to one after the call. Texts
 *     end with a NUL. Handles are the library's: forget a job handle once the job has ended or was aborted, and a
 *     context handle once it is deleted. A handle that is not live gives TAVRIN_E_INVALID_ARGUMENT, but a newer
 *     handle may come to have the same value. A context outlives its jobs: while one of them has not ended or been
 *     aborted, TAVRIN_DeleteContext gives TAVRIN_E_CALL_SEQUENCE and leaves the context as it was.
 *
 * Trust
 *     A job description names the address of a function that the library calls, and may name a plug-in that it
 *     loads and runs. Build that document yourself, and escape whatever you place in it. A media-settings text may
 *     be the name of a file to read. The library's own folder and the data folder are trusted too: a quorel.lcf
 *     there names the files into which the library writes its log and a copy of every job's stream.
 *
 * Lengths are in 1/9600 inch unless stated otherwise. No function lets an exception out, not even one from the
 * callback or a plug-in: it gives TAVRIN_E_NO_RESOURCES for lack of memory and TAVRIN_E_FAILED for any other.
 * A job in which that happens is lost, since its stream may stop in mid-command: every later call gives the same
 * code, until TAVRIN_JobAbort, or TAVRIN_JobEnd, which then aborts too.
 */
#ifndef QUOREL_QUOREL_H
#define QUOREL_QUOREL_H

#include <stddef.h>
#include <stdint.h>

/* The calling convention of the exported functions, of the callback and of a plug-in's entry points. */
#define TAVRIN_CALL

#define TAVRIN_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---- */

typedef int32_t ApiResultCode;

enum {
    TAVRIN_OK = 0,
    /* The call did its work, but the callback has refused data: the stream is incomplete. Abort the job. */
    TAVRIN_W_OUTPUT_FAILED = -10,

    TAVRIN_E_FAILED = -1,           /* the printer language cannot carry the block */
    TAVRIN_E_INVALID_ARGUMENT = -2, /* also a document that does not parse, or has a bad or missing value */
    TAVRIN_E_NO_RESOURCES = -3,     /* out of memory, or a database file cannot be written or the old one kept */
    TAVRIN_E_PRINTER_MODEL = -4,    /* the model is not in the database */
    TAVRIN_E_CALL_SEQUENCE = -8,
    TAVRIN_E_DATABASE = -9, /* the database is missing or cannot be loaded, also when a file of it does not open */

    /* Media reconfiguration. */
    TAVRIN_E_MEDIA_SETTINGS = -36,    /* the document, or the file that the text names, cannot be read */
    TAVRIN_E_MEDIA_FLEXIBILITY = -38, /* the printer's media cannot be reconfigured */
    TAVRIN_E_NO_PRINT_MODES = -56,    /* the document holds no print mode of the kinds asked for */

    /* The printer, or its print mode, does not support what the code is named after. */
    TAVRIN_E_RASTER_FORMAT = -5,
    TAVRIN_E_MEDIA_SOURCE = -6,
    TAVRIN_E_PRINT_MODE = -7,
    TAVRIN_E_MARGINS = -11,
    TAVRIN_E_RGB_COLOR_MODE = -12,
    TAVRIN_E_RGB_COLOR_MANAGEMENT = -13,
    TAVRIN_E_PRINT_AREA_MODE = -14,
    TAVRIN_E_CUTTER = -15,
    TAVRIN_E_DRY_TIME = -16,
    TAVRIN_E_INK_VOLUME = -17,
    TAVRIN_E_CMYK_SW_COLOR_TRANSFORMATION = -18,
    TAVRIN_E_ACCOUNTING = -19,
    TAVRIN_E_COMMENTS = -20,
    TAVRIN_E_JOB_SOURCE = -21,
    TAVRIN_E_COPIES = -22,
    TAVRIN_E_EXTRA_PASSES = -23,
    TAVRIN_E_GLOSS_ENHANCER = -24,
    TAVRIN_E_CUSTOM_MEDIA_TYPE = -25,
    TAVRIN_E_DIFFERENT_PAGE_DIMENSIONS = -26,
    TAVRIN_E_MEDIA_TYPE_SEND_COMMAND = -27,
    TAVRIN_E_ECONO_MODE = -28,
    TAVRIN_E_UN_INK_LIMITED_NATIVE = -29,
    TAVRIN_E_EXTENDED_PM = -30,
    TAVRIN_E_CONTONE_CMYK_PATH = -31,
    TAVRIN_E_MEDIA_MANAGEMENT = -32, /* also a bad generic media id */
    TAVRIN_E_INK_LEVEL = -33,
    TAVRIN_E_BPP = -34,
    TAVRIN_E_CROP_MARKS = -39,
    TAVRIN_E_MEDIA_MISMATCH_ACTION = -40,
    TAVRIN_E_DUAL_SIDE_PRINTING = -42,
    TAVRIN_E_BOW_COMPENSATION = -43,
    TAVRIN_E_PRINT_PREVIEW = -44,
    TAVRIN_E_INTER_SWATH_DELAY_OFFSET = -45,
    TAVRIN_E_USER_DEFINED_MAX_DETAIL = -47,
    TAVRIN_E_USER_DEFINED_ECONO_MODE = -48,
    TAVRIN_E_MEDIA_DESTINATION = -49,
    TAVRIN_E_COLLATE_SCOPE = -50,
    TAVRIN_E_PRINTING_ORDER = -51,
    TAVRIN_E_FOLDING_METHOD = -52,
    TAVRIN_E_COLOR_LEVEL = -53,
    TAVRIN_E_PRIVACY_LEVEL = -54,
    TAVRIN_E_PRIVACY_PIN = -55,
    TAVRIN_E_TAIL_GATING = -57,
    TAVRIN_E_RASTER_LANGUAGE = -1000
};

/* ---- Capabilities ----
 *
 * Each is named after its element in the printer database. Every capability has a slot that is 1 or 0, and many
 * have a bit in one of the flag words too. The bit of a flavour switch is set when any of the printer's raster
 * languages has the switch. */

/* Bits of _TCapabilities.basicCaps. */
#define TAVRIN_CAPS_HasCutter 0x00000001U
#define TAVRIN_CAPS_MediaTypeInPrintModeRequired 0x00000002U
#define TAVRIN_CAPS_MediaTypeInPrintModeOptional 0x00000004U
#define TAVRIN_CAPS_MediaTypeInPrintModeUnsupported 0x00000008U
#define TAVRIN_CAPS_HasDryTime 0x00000010U
#define TAVRIN_CAPS_HasInkVolume 0x00000020U
#define TAVRIN_CAPS_HasRGBColorModeGrayscaleComposite 0x00000040U
#define TAVRIN_CAPS_HasRGBColorModeGrayscaleBlackAndGrayInkOnly 0x00000080U
#define TAVRIN_CAPS_HasRGBColorModeBlackAndWhite 0x00000100U
#define TAVRIN_CAPS_HasRGBColorManagementDeviceRGB 0x00000200U
#define TAVRIN_CAPS_HasRGBColorManagementSRGB 0x00000400U
#define TAVRIN_CAPS_HasRGBColorManagementAdobeRGB 0x00000800U
#define TAVRIN_CAPS_MarginTypeNoMarginsSupport 0x00001000U
#define TAVRIN_CAPS_MarginTypeSmallSupport 0x00002000U
#define TAVRIN_CAPS_MarginTypeExtendedSupport 0x00004000U
#define TAVRIN_CAPS_MarginLayoutCommandClipInsideSupport 0x00008000U
#define TAVRIN_CAPS_BorderlessMethodCommandAutofitSupport 0x00010000U
#define TAVRIN_CAPS_BorderlessMethodCommandCropSupport 0x00020000U
#define TAVRIN_CAPS_HasAccountingInfo 0x00040000U
#define TAVRIN_CAPS_UnknownPageHeightSupport 0x00080000U
#define TAVRIN_CAPS_PrintAreaModeCommandInkedAreaSupport 0x00100000U
#define TAVRIN_CAPS_CommentsSupport 0x00200000U
#define TAVRIN_CAPS_HasJobSourceInfo 0x00400000U
#define TAVRIN_CAPS_CopiesSupport 0x00800000U
#define TAVRIN_CAPS_PJLCMYKSwColorTransformationSupport 0x01000000U
#define TAVRIN_CAPS_HasExtraPasses 0x02000000U
#define TAVRIN_CAPS_HasGlossEnhancer 0x04000000U
#define TAVRIN_CAPS_HasCustomMediaTypes 0x08000000U
#define TAVRIN_CAPS_DifferentPageDimensionsSupport 0x10000000U
#define TAVRIN_CAPS_HasMediaTypeSendCommandSelection 0x20000000U
#define TAVRIN_CAPS_HasEconoMode 0x40000000U
#define TAVRIN_CAPS_UnInkLimitedNativeSupport 0x80000000U

/* Bits of _TCapabilities.basicCaps2. */
#define TAVRIN_CAPS2_HasExtendedPM 0x00000001U
#define TAVRIN_CAPS2_MarginTypeUserDefinedSupport 0x00000002U
#define TAVRIN_CAPS2_ContoneCMYKPathRegularSupport 0x00000004U
#define TAVRIN_CAPS2_ContoneCMYKPathCMYKToRGBTransformSupport 0x00000008U
#define TAVRIN_CAPS2_HasMediaManagementInfo 0x00000010U
#define TAVRIN_CAPS2_HasGenericMediaSupport 0x00000020U
#define TAVRIN_CAPS2_HasBpp 0x00000040U
#define TAVRIN_CAPS2_HasInkLevel 0x00000080U
#define TAVRIN_CAPS2_HasVerticalResolution 0x00000100U
#define TAVRIN_CAPS2_HasMediaFlexibilityCapacity 0x00000200U
#define TAVRIN_CAPS2_HasCropMarks 0x00000400U
#define TAVRIN_CAPS2_HasSpeed 0x00000800U
#define TAVRIN_CAPS2_HasWhiteInkSupport 0x00001000U
#define TAVRIN_CAPS2_HasInkSetSupport 0x00002000U
#define TAVRIN_CAPS2_HasMediaMisMatchActionSupport 0x00004000U
#define TAVRIN_CAPS2_HasContoneMediaFlexibility 0x00008000U
#define TAVRIN_CAPS2_HasDualSidePrintingSupport 0x00010000U
#define TAVRIN_CAPS2_HasMediaManagementBowCompensation 0x00020000U
#define TAVRIN_CAPS2_HasFPPrintPreviewSupport 0x00040000U
#define TAVRIN_CAPS2_HasMediaManagementInterSwathDelayOffset 0x00080000U
#define TAVRIN_CAPS2_UserDefinedMaxDetailSupport 0x00100000U
#define TAVRIN_CAPS2_UserDefinedEconomodeSupport 0x00200000U
#define TAVRIN_CAPS2_HasMediaDestinationSupport 0x00400000U
#define TAVRIN_CAPS2_HasCollateScopeSupport 0x00800000U
#define TAVRIN_CAPS2_HasPrintingOrderSupport 0x01000000U
#define TAVRIN_CAPS2_MarginLayoutCommandOverSizeSupport 0x02000000U
#define TAVRIN_CAPS2_HasFolderSupport 0x04000000U
#define TAVRIN_CAPS2_HasInkdensity 0x08000000U
#define TAVRIN_CAPS2_HasEfficiencyMode 0x10000000U
#define TAVRIN_CAPS2_HasPrivacyPrintingSupport 0x20000000U
#define TAVRIN_CAPS2_HasColorLevelSupport 0x40000000U

/* Bits of _TRasterLangFlavourCaps.langFlags. */
#define TAVRIN_LANG_ResetBeforeUEL 0x00000001U
#define TAVRIN_LANG_NullSequenceToExitRasterRow 0x00000040U
#define TAVRIN_LANG_PCLCancelDriverwareSupport 0x00000080U

/* Slots of _TCapabilities.printerCaps. */
enum {
    TAVRIN_PRINTER_HasCutter,
    TAVRIN_PRINTER_HasFPPrintPreviewSupport,
    TAVRIN_PRINTER_HasMediaDestinationSupport,
    TAVRIN_PRINTER_HasFolderSupport,
    TAVRIN_PRINTER_HasDryTime,
    TAVRIN_PRINTER_HasInkVolume,
    TAVRIN_PRINTER_HasCropMarks,
    TAVRIN_PRINTER_HasWhiteInkSupport,
    TAVRIN_PRINTER_HasCollateScopeSupport,
    TAVRIN_PRINTER_HasPrintingOrderSupport,
    TAVRIN_PRINTER_HasPrivacyPrintingSupport,
    TAVRIN_PRINTER_HasColorLevelSupport,
    TAVRIN_PRINTER_HasTailGateFeatureSupport,
    TAVRIN_PRINTER_HasFixedJobTitleSupport,
    TAVRIN_PRINTER_HasFixedAutoSelectMediaSourceSupport,
    TAVRIN_PRINTER_pclMediasSupported,
    TAVRIN_PRINTER_hpglMediasSupported,
    TAVRIN_PRINTER_HasFixedQualityValueSupported,
    TAVRIN_PRINTER_HasMarginPolicySupport,
    TAVRIN_PRINTER_HasM4TxGenericMediaSupport,
    TAVRIN_PRINTER_HasM7TxGenericMediaSupport,
    TAVRIN_PRINTER_HasHalftoneEconoModeOFFSupport,
    TAVRIN_PRINTER_HasDefaultZeroPasseSupport,
    TAVRIN_PRINTER_HasDefaultNoDirectionSupport,
    TAVRIN_PRINTER_HasMediaManagementMediaKeySupport,
    TAVRIN_PRINTER_AccountingJobUUIDRequired,
    TAVRIN_PRINTER_BppInCommentFieldRequired,
    TAVRIN_PRINTER_HasColorSpaceSupported,
    TAVRIN_PRINTER_HasMaxDetailBestQualitySupport,
    TAVRIN_PRINTER_HasEconoModeFastQualitySupport,
    TAVRIN_PRINTER_EscapeSequenceNotRequiredToAbortJob,
    TAVRIN_PRINTER_MaxWidthCheckRequired,
    TAVRIN_PRINTER_SendRowPlaneOneShotSupported,
    TAVRIN_PRINTER_Borderless5mmMarginSupported,
    TAVRIN_PRINTER_ColorModeNotSupported,
    TAVRIN_PRINTER_DefaultMaxDetailAndRETOffSupport,
    TAVRIN_PRINTER_DefaultEconModeOffSupport,
    TAVRIN_PRINTER_HasEconoModePJLSupport,
    TAVRIN_PRINTER_HasEconoModeInPrintModeSelectorListSupport,
    TAVRIN_PRINTER_HasPrintQualityPJLSupport,
    TAVRIN_PRINTER_Halftone1BitPixelIsComponentPlaneMajor,
    TAVRIN_PRINTER_HasNoContoneEconoModeCheckRequire,
    TAVRIN_PRINTER_NoSpeedInHalftonePrintModeSupport,
    TAVRIN_PRINTER_HasSpitbarsOptimizationSupport,
    TAVRIN_NUM_PRINTER_CAPS
};

/* Slots of _TCapabilities.mediaCaps. */
enum {
    TAVRIN_MEDIA_HasContoneMediaFlexibility,
    TAVRIN_MEDIA_HasMediaFlexibilityCapacity,
    TAVRIN_MEDIA_HasMediaManagementInfo,
    TAVRIN_MEDIA_HasMediaManagementBowCompensation,
    TAVRIN_MEDIA_HasMediaManagementInterSwathDelayOffset,
    TAVRIN_MEDIA_HasMediaMisMatchActionSupport,
    TAVRIN_MEDIA_HasGenericMediaSupport,
    TAVRIN_MEDIA_MediaTypeInPrintModeRequired,
    TAVRIN_MEDIA_MediaTypeInPrintModeOptional,
    TAVRIN_MEDIA_MediaTypeInPrintModeUnsupported,
    TAVRIN_MEDIA_HasCustomMediaTypes,
    TAVRIN_MEDIA_HasMediaTypeSendCommandSelection,
    TAVRIN_NUM_MEDIA_CAPS
};

/* Slots of _TCapabilities.jobCaps. */
enum {
    TAVRIN_JOB_HasDualSidePrintingSupport,
    TAVRIN_JOB_HasRGBColorModeGrayscaleComposite,
    TAVRIN_JOB_HasRGBColorModeGrayscaleBlackAndGrayInkOnly,
    TAVRIN_JOB_HasRGBColorModeBlackAndWhite,
    TAVRIN_JOB_HasRGBColorManagementDeviceRGB,
    TAVRIN_JOB_HasRGBColorManagementSRGB,
    TAVRIN_JOB_HasRGBColorManagementAdobeRGB,
    TAVRIN_JOB_HasAccountingInfo,
    TAVRIN_JOB_HasJobSourceInfo,
    TAVRIN_NUM_JOB_CAPS
};

/* Slots of _TCapabilities.printModeCaps. */
enum {
    TAVRIN_MODE_HasExtraPasses,
    TAVRIN_MODE_HasGlossEnhancer,
    TAVRIN_MODE_HasEconoMode,
    TAVRIN_MODE_HasExtendedPM,
    TAVRIN_MODE_HasBpp,
    TAVRIN_MODE_HasSpeed,
    TAVRIN_MODE_HasInkLevel,
    TAVRIN_MODE_HasInkSetSupport,
    TAVRIN_MODE_HasVerticalResolution,
    TAVRIN_MODE_HasEfficiencyMode,
    TAVRIN_MODE_HasInkdensity,
    TAVRIN_NUM_MODE_CAPS
};

/* The flavour switches of one raster language of a printer. */
typedef struct _TRasterLangFlavourCaps {
    int32_t UserDefinedMaxDetailSupport;
    int32_t UserDefinedEconomodeSupport;
    int32_t MarginTypeNoMarginsSupport;
    int32_t MarginTypeSmallSupport;
    int32_t MarginTypeExtendedSupport;
    int32_t MarginTypeUserDefinedSupport;
    int32_t MarginLayoutCommandClipInsideSupport;
    int32_t MarginLayoutCommandOverSizeSupport;
    int32_t BorderlessMethodCommandAutofitSupport;
    int32_t BorderlessMethodCommandCropSupport;
    int32_t CommentsSupport;
    int32_t CopiesSupport;
    int32_t DifferentPageDimensionsSupport;
    int32_t UnknownPageHeightSupport;
    int32_t PrintAreaModeCommandInkedAreaSupport;
    int32_t UnInkLimitedNativeSupport;
    int32_t PJLCMYKSwColorTransformationSupport;
    int32_t ContoneCMYKPathRegularSupport;
    int32_t ContoneCMYKPathCMYKToRGBTransformSupport;
    int32_t ResetBeforeUEL;
    int32_t PCLCancelDriverwareSupport;
    int32_t nullCount; /* zero bytes with which the abort sequence begins */
    int32_t FormFeedEndPage;
    int32_t NoPJLBetweenPages;
    int32_t PCLSourceRasterWidth;
    int32_t CRD3InsteadOfCRD2;
    int32_t OneRasterBlockPerPage;
    int32_t Halftone1BitPixelIsComponentPlaneMajor;
    int32_t MediaTypeSendCommand;
    int32_t MediaTypeSendCommandSupported;
    int32_t PJLMediaSourceSupport;
    int32_t MarginLayoutCommandSupport;
    int32_t BorderlessMethodCommandSupport;
    int32_t PJLMarginValuesSupport;
    int32_t PJLColorSpaceSupport;
    int32_t PJLTimestampSupport;
    int32_t PrintAreaModeCommandSupport;
    int32_t PCLMoveCAPHorizContoneSupport;
    int32_t PCLMoveCAPHorizHalftoneSupport;
    int32_t SendJobTitleInPJLStartOfJob;
    int32_t PCLPMLBornOnDaySupport;
    uint32_t langFlags; /* TAVRIN_LANG_ bits */
    int32_t SpitbarsOptimizationSupport;
} _TRasterLangFlavourCaps;

typedef struct _TCapabilities {
    uint32_t basicCaps;
    uint32_t basicCaps2;
    int32_t printerCaps[TAVRIN_NUM_PRINTER_CAPS];
    int32_t mediaCaps[TAVRIN_NUM_MEDIA_CAPS];
    int32_t jobCaps[TAVRIN_NUM_JOB_CAPS];
    int32_t printModeCaps[TAVRIN_NUM_MODE_CAPS];
    _TRasterLangFlavourCaps rasterLangFlavourCaps;
} _TCapabilities;

/* ---- Records ----
 *
 * A text that is too long for its field is cut, and always ends with a NUL. */

typedef struct _TLibraryInfo {
    uint32_t size;
    char libName[201];
    char provider[201];
    uint32_t version; /* major in the top byte, minor in the next, build in the low 16 bits */
} _TLibraryInfo;

enum { TAVRIN_SOURCE_AUTO_SELECT = 0, TAVRIN_SOURCE_SHEET = 1, TAVRIN_SOURCE_ROLL = 2 };

typedef struct _TMediaSourceInfo {
    char id[24];  /* what a job's MediaSource element names */
    int32_t type; /* a TAVRIN_SOURCE_ value */
    int32_t marginsSmallLeft, marginsSmallTop, marginsSmallRight, marginsSmallBottom;
    int32_t marginsNormalLeft, marginsNormalTop, marginsNormalRight, marginsNormalBottom;
    int32_t marginsExtendedLeft, marginsExtendedTop, marginsExtendedRight, marginsExtendedBottom;
    uint32_t minWidth, minLength, maxWidth, maxLength;
} _TMediaSourceInfo;

typedef struct _TOverspray {
    uint16_t left, top, right, bottom;
} _TOverspray;

enum {
    TAVRIN_MAX_MEDIA_SOURCES = 10,
    TAVRIN_PRINTER_MODEL_SIZE = 65,
    /* An abort sequence is at most this much longer than the nullCount of its language. */
    TAVRIN_MAX_ABORT_COMMAND_BYTES = 39
};

/* The host sets the two abort-sequence members; the library writes all the others. */
typedef struct _TPrinterInfo {
    uint32_t size;
    char manufacturer[65];
    char family[51];
    _TMediaSourceInfo mediaSources[TAVRIN_MAX_MEDIA_SOURCES]; /* of more, the first ten */
    uint32_t numMediaSources;
    _TCapabilities capabilities;
    /* NULL, or room for nullCount + TAVRIN_MAX_ABORT_COMMAND_BYTES bytes: query once with NULL to learn nullCount.
     * Receives the bytes that make the printer drop a job whose stream was cut off. */
    uint8_t* pAbortSequence;
    uint32_t* pNumBytesInAbortSequence; /* receives their number; needed with pAbortSequence only */
    _TOverspray overspray;
} _TPrinterInfo;

/* ---- Set-up ---- */

/* Names the folder of the printer database and the active files; until then it is the library's own. The folder
 * is taken even when the result is TAVRIN_E_DATABASE, which says only that it holds no quorel.dat that opens, and
 * even when it is TAVRIN_E_NO_RESOURCES, for lack of memory to open it. Where a folder has an XML database, its .dat
 * files are not read. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ConfigureRasterFileDataFolderPath(const char* pStrRasterDataFileFolderPath);

/* Makes the data folder's quorel_backup.dat the new quorel.dat, in one step. When either file is missing or does
 * not open, or the new one does not decode, nothing changes; TAVRIN_E_NO_RESOURCES says that memory ran short.
 * Printers that are loaded already stay as they are. Until it has once succeeded, the call then vets the whole
 * database, as loads would read it: what fails that, an XML database that does not open too, gives TAVRIN_E_DATABASE
 * or TAVRIN_E_NO_RESOURCES as well, but stays in place. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReplaceConfigurationFile(void);

/* ---- Contexts ----
 *
 * A context holds the database of one printer at one address, with the media settings reconfigured for it. The
 * functions without a context, and the _Context functions given NULL, share a default one. */

typedef struct TavrinContext* ContextHandle;

#define INVALID_CONTEXT ((ContextHandle)10)

/* The address is only a name that tells two printers of one model apart; the library opens no connection. A model
 * that cannot be loaded leaves INVALID_CONTEXT in *pContext. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_CreateContext(const char* ipAddress, const char* printerModel,
                                                          ContextHandle* pContext);

/* Removes the context's active files and writes INVALID_CONTEXT. A context with a job that has not ended gives
 * TAVRIN_E_CALL_SEQUENCE. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_DeleteContext(ContextHandle* pContext);

/* ---- Queries ----
 *
 * A model is found by its name or an alias, in any letter case. pConditionsXML is NULL for the printer's default
 * raster language, or names one: "<Conditions><RasterLang>RTL_VLTRA</RasterLang></Conditions>". */

/* Fills the record with the library's name, its provider and its version, 0x0406001A for 4.6.26. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QueryLibraryInfo(_TLibraryInfo* pLibraryInfo);

/* Lists the names and aliases that the base database has now, in its order. *pNumPrinters gives the number of slots
 * and receives the number of names written; with no array, or no slots, all are counted. pFiltersXML is ignored. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QuerySupportedPrinters(char pPrinterModels[][TAVRIN_PRINTER_MODEL_SIZE],
                                                                   uint32_t* pNumPrinters, const char* pFiltersXML);

/* Fills the record with the model's media sources and capabilities, and with the flavour switches and the abort
 * sequence of the raster language that the conditions name; a name that the library does not know stands for the
 * default. TAVRIN_E_PRINTER_MODEL when the database lacks the model; the record is then untouched. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QueryPrinterInfo(const char* pPrinterModel, _TPrinterInfo* pPrinterInfo,
                                                             const char* pConditionsXML);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QueryPrinterInfo_Context(const char* pPrinterModel,
                                                                     _TPrinterInfo* pPrinterInfo,
                                                                     const char* pConditionsXML, ContextHandle context);

/* The PrinterInfo document, which also lists the print modes and raster formats. Call with a NULL buffer first: the
 * count receives the size to allocate, which is the document's length plus 5,242,880. The second call writes the
 * document with a NUL, and its length. The count is never read, so the buffer must have that size. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QueryPrinterInfoXML(const char* pPrinterModel, char* pPrinterInfoXML,
                                                                uint32_t* pNumBytesInPrinterInfoXML,
                                                                const char* pConditionsXML);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_QueryPrinterInfoXML_Context(const char* pPrinterModel,
                                                                        char* pPrinterInfoXML,
                                                                        uint32_t* pNumBytesInPrinterInfoXML,
                                                                        const char* pConditionsXML,
                                                                        ContextHandle context);

/* ---- Jobs ---- */

typedef struct TavrinJob* JobHandle;

/* Receives the stream in chunks of the job's cadence; the data is valid during the call only. Return a value above 0
 * to accept a chunk; after a refusal no more come. A flush or an abort may deliver a shorter or an empty chunk. The
 * job's last call has no data and size 0, unless a chunk was refused before the job ended. */
typedef int32_t(TAVRIN_CALL* PrinterDataProcCallback)(const void* data, uint32_t size, void* userData);

/* Checks the job description against the printer. *phJob receives a handle with TAVRIN_OK and with
 * TAVRIN_W_OUTPUT_FAILED, and NULL when the description or the context is refused. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_JobStart(JobHandle* phJob, const char* pJobInfoXML);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_JobStart_Context(JobHandle* phJob, const char* pJobInfoXML,
                                                             ContextHandle context);

/* The page's Width and Height are in 1/9600 inch, but in pixels for RASTER_OSTREL. A refused page leaves the job's
 * settings as they were. Once the output has failed, a page with a PrintMode of its own is not started. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_PageStart(JobHandle hJob, const char* pPageInfoXML);

/* Starts a block of srcX by srcY pixels, at the format's lowest resolution. dstX and dstY repeat the size: nothing
 * is scaled. srcY is 0 on a page of unknown height. All blocks of a page have one offX, and only the first may have
 * an offY; in a halftone print mode offX is 0. pPaletteXML is read for indexed formats only and may otherwise be
 * NULL. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_RasterStart(JobHandle hJob, const char* pRasterFormatXML,
                                                        const char* pPaletteXML, uint32_t offX, uint32_t offY,
                                                        uint32_t srcX, uint32_t srcY, uint32_t dstX, uint32_t dstY);

/* A row holds its planes one after the other. A plane of `bits` per pixel at resolution `hres` has
 *     ((srcX * hres / lowest hres) * bits + 8 * alignment - 1) / 8
 * bytes, which is not rounded to a multiple of the alignment; RASTER_OSTREL planes have (srcX + 7) / 8. The row is
 * only read, and may lie at any address. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_RasterRow(JobHandle hJob, const void* pRowData);

/* Each ends what the matching start began, in the order of calls at the top. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_RasterEnd(JobHandle hJob);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_PageEnd(JobHandle hJob);

/* These two destroy the handle whatever they return, unless they are called from the job's own callback, and return
 * TAVRIN_OK whatever became of the output: note in the callback whether it refused anything. An abort delivers what
 * is buffered and the printer's abort sequence, if it needs one. An end inside a page gives TAVRIN_E_CALL_SEQUENCE
 * and leaves the stream cut off. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_JobEnd(JobHandle hJob);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_JobAbort(JobHandle hJob);

/* Delivers what is buffered now. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_JobFlush(JobHandle hJob);

/* Sends a picture for the printer's front panel: inside a page, outside a raster block, and not in a plug-in's job.
 * The printer needs HasFPPrintPreviewSupport, and only the PCL3GUI languages carry the picture. Returns TAVRIN_OK
 * whatever became of the output. */
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_EmbedPrintPreview(JobHandle hJob, const void* pPrintPreviewBuffer,
                                                              uint32_t size);

/* ---- Media reconfiguration ----
 *
 * Merges the print modes of a media-settings document into the context's printer, and writes them to the context's
 * active file after keeping the previous one as its backup: when that one is there but does not open, nothing is
 * written and the result is TAVRIN_E_NO_RESOURCES, or TAVRIN_E_DATABASE when the reconfiguration makes the first load
 * of a model in the process, which meets the file first. A text that opens as a file or a pipe is read from it, and
 * any other text is the document: a name that does not open then gives TAVRIN_E_MEDIA_SETTINGS. A text that does not
 * parse leaves the parser's warning in the log and the error "Result: Could not Parse MediaInformation File
 * Successfully"; before that error stands the error "<text> cannot be opened: <reason>" when the text did not open
 * either and holds no "<", whatever the reason, or holds one and did not open for a reason other than that nothing
 * has the name, a part of its path is no folder, it names a folder or it is too long for a name. Lack of memory while
 * opening gives TAVRIN_E_NO_RESOURCES. A pipe with no writer reads as empty. A later process reads the active file
 * back only if the context was not deleted, the folder has no XML database, and a context of the same model and
 * address is the first in that process to load a model.
 * The functions without a mode take TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE. A buffer runs to its NUL; its size is
 * ignored. */

enum {
    TAVRIN_RECONFIGURE_CONTONE = 0,
    TAVRIN_RECONFIGURE_HALFTONE = 1,
    TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE = 2,
    TAVRIN_RECONFIGURE_STANDARD = 3,
    TAVRIN_RECONFIGURE_ALL = 4
};
typedef int32_t ReconfigurationMode;

TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureMediaSettingsByFile(const char* pPrinterModel,
                                                                           const char* pFileName);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureMediaSettingsByFile_Context(const char* pPrinterModel,
                                                                                   const char* pFileName,
                                                                                   ContextHandle context);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureMediaSettingsByBuffer(const char* pPrinterModel,
                                                                             const char* pBuffer, uint32_t size);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureMediaSettingsByBuffer_Context(const char* pPrinterModel,
                                                                                     const char* pBuffer, uint32_t size,
                                                                                     ContextHandle context);

TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile(const char* pPrinterModel,
                                                                                             const char* pFileName,
                                                                                             ReconfigurationMode mode);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile_Context(
    const char* pPrinterModel, const char* pFileName, ReconfigurationMode mode, ContextHandle context);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByBuffer(
    const char* pPrinterModel, const char* pBuffer, uint32_t size, ReconfigurationMode mode);
TAVRIN_API ApiResultCode TAVRIN_CALL TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context(
    const char* pPrinterModel, const char* pBuffer, uint32_t size, ReconfigurationMode mode, ContextHandle context);

#ifdef __cplusplus
}
#endif

#endif
