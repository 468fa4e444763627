// Every capability and flavour switch, once. A row's name is that of its element in the database, and finds its
// slot and its flag bit in the public header. capability.h turns the lists into enumerations and tables.
#pragma once

// The children of <Capabilities>: X(set, name, flag word, name in the PrinterInfo document, line within the set).
// Line 0 is not written.
#define QUOREL_CAPABILITIES(X)                                                                                         \
    X(PRINTER, HasCutter, CAPS, "Cutter", 1)                                                                           \
    X(PRINTER, HasFPPrintPreviewSupport, CAPS2, "FrontPanelPrintPreviewSupport", 2)                                    \
    X(PRINTER, HasMediaDestinationSupport, CAPS2, "MediaDestinationSupport", 3)                                        \
    X(PRINTER, HasFolderSupport, CAPS2, "FolderSupport", 4)                                                            \
    X(PRINTER, HasDryTime, CAPS, "DryTime", 5)                                                                         \
    X(PRINTER, HasInkVolume, CAPS, "InkVolume", 6)                                                                     \
    X(PRINTER, HasCropMarks, CAPS2, "CropMarks", 7)                                                                    \
    X(PRINTER, HasWhiteInkSupport, CAPS2, "WhiteInkSupport", 8)                                                        \
    X(PRINTER, HasCollateScopeSupport, CAPS2, "CollateScopeSupport", 9)                                                \
    X(PRINTER, HasPrintingOrderSupport, CAPS2, "PrintingOrderSupport", 10)                                             \
    X(PRINTER, HasPrivacyPrintingSupport, CAPS2, "PrivacyPrintingSupport", 12)                                         \
    X(PRINTER, HasColorLevelSupport, CAPS2, "ColorLevelSupport", 11)                                                   \
    X(PRINTER, HasTailGateFeatureSupport, NO_BIT, "TailGateFeatureSupport", 13)                                        \
    X(PRINTER, HasFixedJobTitleSupport, NO_BIT, "", 0)                                                                 \
    X(PRINTER, HasFixedAutoSelectMediaSourceSupport, NO_BIT, "", 0)                                                    \
    X(PRINTER, pclMediasSupported, NO_BIT, "", 0)                                                                      \
    X(PRINTER, hpglMediasSupported, NO_BIT, "", 0)                                                                     \
    X(PRINTER, HasFixedQualityValueSupported, NO_BIT, "", 0)                                                           \
    X(PRINTER, HasMarginPolicySupport, NO_BIT, "", 0)                                                                  \
    X(PRINTER, HasM4TxGenericMediaSupport, NO_BIT, "", 0)                                                              \
    X(PRINTER, HasM7TxGenericMediaSupport, NO_BIT, "", 0)                                                              \
    X(PRINTER, HasHalftoneEconoModeOFFSupport, NO_BIT, "", 0)                                                          \
    X(PRINTER, HasDefaultZeroPasseSupport, NO_BIT, "", 0)                                                              \
    X(PRINTER, HasDefaultNoDirectionSupport, NO_BIT, "", 0)                                                            \
    X(PRINTER, HasMediaManagementMediaKeySupport, NO_BIT, "", 0)                                                       \
    X(PRINTER, AccountingJobUUIDRequired, NO_BIT, "", 0)                                                               \
    X(PRINTER, BppInCommentFieldRequired, NO_BIT, "", 0)                                                               \
    X(PRINTER, HasColorSpaceSupported, NO_BIT, "", 0)                                                                  \
    X(PRINTER, HasMaxDetailBestQualitySupport, NO_BIT, "", 0)                                                          \
    X(PRINTER, HasEconoModeFastQualitySupport, NO_BIT, "", 0)                                                          \
    X(PRINTER, EscapeSequenceNotRequiredToAbortJob, NO_BIT, "", 0)                                                     \
    X(PRINTER, MaxWidthCheckRequired, NO_BIT, "", 0)                                                                   \
    X(PRINTER, SendRowPlaneOneShotSupported, NO_BIT, "", 0)                                                            \
    X(PRINTER, Borderless5mmMarginSupported, NO_BIT, "", 0)                                                            \
    X(PRINTER, ColorModeNotSupported, NO_BIT, "", 0)                                                                   \
    X(PRINTER, DefaultMaxDetailAndRETOffSupport, NO_BIT, "", 0)                                                        \
    X(PRINTER, DefaultEconModeOffSupport, NO_BIT, "", 0)                                                               \
    X(PRINTER, HasEconoModePJLSupport, NO_BIT, "", 0)                                                                  \
    X(PRINTER, HasEconoModeInPrintModeSelectorListSupport, NO_BIT, "", 0)                                              \
    X(PRINTER, HasPrintQualityPJLSupport, NO_BIT, "", 0)                                                               \
    X(PRINTER, Halftone1BitPixelIsComponentPlaneMajor, NO_BIT, "", 0)                                                  \
    X(PRINTER, HasNoContoneEconoModeCheckRequire, NO_BIT, "", 0)                                                       \
    X(PRINTER, NoSpeedInHalftonePrintModeSupport, NO_BIT, "", 0)                                                       \
    X(PRINTER, HasSpitbarsOptimizationSupport, NO_BIT, "", 0)                                                          \
    X(MEDIA, HasContoneMediaFlexibility, CAPS2, "ContoneMediaFlexibility", 1)                                          \
    X(MEDIA, HasMediaFlexibilityCapacity, CAPS2, "MediaFlexibilityCapacity", 12)                                       \
    X(MEDIA, HasMediaManagementInfo, CAPS2, "MediaManagementInfo", 2)                                                  \
    X(MEDIA, HasMediaManagementBowCompensation, CAPS2, "MediaManagementBowCompensationSupport", 3)                     \
    X(MEDIA, HasMediaManagementInterSwathDelayOffset, CAPS2, "MediaManagementInterSwathDelayOffsetSupport", 4)         \
    X(MEDIA, HasMediaMisMatchActionSupport, CAPS2, "MediaMismatchActionSupport", 5)                                    \
    X(MEDIA, HasGenericMediaSupport, CAPS2, "GenericMediaSupport", 6)                                                  \
    X(MEDIA, MediaTypeInPrintModeRequired, CAPS, "MediaTypeInPrintModeRequired", 7)                                    \
    X(MEDIA, MediaTypeInPrintModeOptional, CAPS, "MediaTypeInPrintModeOptional", 8)                                    \
    X(MEDIA, MediaTypeInPrintModeUnsupported, CAPS, "MediaTypeInPrintModeUnsupported", 9)                              \
    X(MEDIA, HasCustomMediaTypes, CAPS, "CustomMediaTypes", 10)                                                        \
    X(MEDIA, HasMediaTypeSendCommandSelection, CAPS, "MediaTypeSendCommandSelection", 11)                              \
    X(JOB, HasDualSidePrintingSupport, CAPS2, "DualSidePrintingSupport", 1)                                            \
    X(JOB, HasRGBColorModeGrayscaleComposite, CAPS, "RGBColorModeGrayscaleComposite", 2)                               \
    X(JOB, HasRGBColorModeGrayscaleBlackAndGrayInkOnly, CAPS, "RGBColorModeGrayscaleBlackAndGrayInkOnly", 3)           \
    X(JOB, HasRGBColorModeBlackAndWhite, CAPS, "RGBColorModeBlackAndWhite", 4)                                         \
    X(JOB, HasRGBColorManagementDeviceRGB, CAPS, "RGBColorManagementDeviceRGB", 5)                                     \
    X(JOB, HasRGBColorManagementSRGB, CAPS, "RGBColorManagementSRGB", 6)                                               \
    X(JOB, HasRGBColorManagementAdobeRGB, CAPS, "RGBColorManagementAdobeRGB", 7)                                       \
    X(JOB, HasAccountingInfo, CAPS, "AccountingInfo", 8)                                                               \
    X(JOB, HasJobSourceInfo, CAPS, "JobSourceInfo", 9)                                                                 \
    X(MODE, HasExtraPasses, CAPS, "ExtraPasses", 1)                                                                    \
    X(MODE, HasGlossEnhancer, CAPS, "GlossEnhancer", 2)                                                                \
    X(MODE, HasEconoMode, CAPS, "EconoMode", 3)                                                                        \
    X(MODE, HasExtendedPM, CAPS2, "ExtendedPM", 4)                                                                     \
    X(MODE, HasBpp, CAPS2, "Bpp", 5)                                                                                   \
    X(MODE, HasSpeed, CAPS2, "Speed", 8)                                                                               \
    X(MODE, HasInkLevel, CAPS2, "InkLevel", 6)                                                                         \
    X(MODE, HasInkSetSupport, CAPS2, "InkSetSupport", 9)                                                               \
    X(MODE, HasVerticalResolution, CAPS2, "VerticalResolution", 7)                                                     \
    X(MODE, HasEfficiencyMode, CAPS2, "EfficiencyMode", 11)                                                            \
    X(MODE, HasInkdensity, CAPS2, "InkDensity", 10)

// The switches among the children of <FlavourSwitchers>, with the same columns less the set.
#define QUOREL_FLAVOUR_SWITCHES(X)                                                                                     \
    X(UserDefinedMaxDetailSupport, CAPS2, "UserDefinedMaxDetail", 1)                                                   \
    X(UserDefinedEconomodeSupport, CAPS2, "UserDefinedEconomode", 2)                                                   \
    X(MarginTypeNoMarginsSupport, CAPS, "MarginTypeNoMargins", 3)                                                      \
    X(MarginTypeSmallSupport, CAPS, "MarginTypeSmall", 4)                                                              \
    X(MarginTypeExtendedSupport, CAPS, "MarginTypeExtended", 5)                                                        \
    X(MarginTypeUserDefinedSupport, CAPS2, "MarginTypeUserDefined", 6)                                                 \
    X(MarginLayoutCommandClipInsideSupport, CAPS, "MarginLayoutMethodIncluded", 10)                                    \
    X(MarginLayoutCommandOverSizeSupport, CAPS2, "MarginLayoutMethodOverSize", 11)                                     \
    X(BorderlessMethodCommandAutofitSupport, CAPS, "MarginLayoutMethodAutofit", 12)                                    \
    X(BorderlessMethodCommandCropSupport, CAPS, "MarginLayoutMethodCrop", 13)                                          \
    X(CommentsSupport, CAPS, "Comments", 7)                                                                            \
    X(CopiesSupport, CAPS, "Copies", 8)                                                                                \
    X(DifferentPageDimensionsSupport, CAPS, "DifferentPageDimensions", 9)                                              \
    X(UnknownPageHeightSupport, CAPS, "UnknownPageHeight", 14)                                                         \
    X(PrintAreaModeCommandInkedAreaSupport, CAPS, "PrintAreaModeInkedArea", 15)                                        \
    X(UnInkLimitedNativeSupport, CAPS, "UnInkLimitedNative", 17)                                                       \
    X(PJLCMYKSwColorTransformationSupport, CAPS, "CMYKSwColorTransformation", 16)                                      \
    X(ContoneCMYKPathRegularSupport, CAPS2, "ContoneCMYKPathRegular", 18)                                              \
    X(ContoneCMYKPathCMYKToRGBTransformSupport, CAPS2, "ContoneCMYKPathCMYKToRGBTransform", 19)                        \
    X(ResetBeforeUEL, LANG, "", 0)                                                                                     \
    X(PCLCancelDriverwareSupport, LANG, "", 0)                                                                         \
    X(FormFeedEndPage, NO_BIT, "", 0)                                                                                  \
    X(NoPJLBetweenPages, NO_BIT, "", 0)                                                                                \
    X(PCLSourceRasterWidth, NO_BIT, "", 0)                                                                             \
    X(CRD3InsteadOfCRD2, NO_BIT, "", 0)                                                                                \
    X(OneRasterBlockPerPage, NO_BIT, "", 0)                                                                            \
    X(Halftone1BitPixelIsComponentPlaneMajor, NO_BIT, "", 0)                                                           \
    X(MediaTypeSendCommand, NO_BIT, "", 0)                                                                             \
    X(MediaTypeSendCommandSupported, NO_BIT, "", 0)                                                                    \
    X(PJLMediaSourceSupport, NO_BIT, "", 0)                                                                            \
    X(MarginLayoutCommandSupport, NO_BIT, "", 0)                                                                       \
    X(BorderlessMethodCommandSupport, NO_BIT, "", 0)                                                                   \
    X(PJLMarginValuesSupport, NO_BIT, "", 0)                                                                           \
    X(PJLColorSpaceSupport, NO_BIT, "", 0)                                                                             \
    X(PJLTimestampSupport, NO_BIT, "", 0)                                                                              \
    X(PrintAreaModeCommandSupport, NO_BIT, "", 0)                                                                      \
    X(PCLMoveCAPHorizContoneSupport, NO_BIT, "", 0)                                                                    \
    X(PCLMoveCAPHorizHalftoneSupport, NO_BIT, "", 0)                                                                   \
    X(SendJobTitleInPJLStartOfJob, NO_BIT, "", 0)                                                                      \
    X(PCLPMLBornOnDaySupport, NO_BIT, "", 0)                                                                           \
    X(SpitbarsOptimizationSupport, NO_BIT, "SpitbarsOptimizationSupport", 20)
