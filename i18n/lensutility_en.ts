<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <!-- messages -->
    <message id="Connect_LensConnectError">
        <source>Connect_LensConnectError</source>
        <translation>The lens could not be connected. Check the cable and try again.</translation>
    </message>
    <message id="Connect_LensPortPermissionError">
        <source>Connect_LensPortPermissionError</source>
        <translation>The lens was found, but you may not open its port. The udev rule installed with this utility gives the port to the logged-in user: once it is installed, connect the lens again. Without the rule, members of the group dialout may open it: add yourself to that group, log in again and try again.</translation>
    </message>
    <message id="Home_LensSettingLoadError">
        <source>Home_LensSettingLoadError</source>
        <translation>The lens settings could not be read. Connect the lens again.</translation>
    </message>
    <message id="Common_LensRemovalMessage">
        <source>Common_LensRemovalMessage</source>
        <translation>The lens was disconnected.</translation>
    </message>
    <message id="Home_SettingOutputError">
        <source>Home_SettingOutputError</source>
        <translation>The settings could not be read from the lens. Nothing was saved.</translation>
    </message>
    <message id="Home_FileSaveError">
        <source>Home_FileSaveError</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message id="Home_SettingOutputEnd">
        <source>Home_SettingOutputEnd</source>
        <translation>The settings were saved to the file.</translation>
    </message>
    <message id="Home_FileLoadError">
        <source>Home_FileLoadError</source>
        <translation>The settings file could not be read.</translation>
    </message>
    <message id="Home_FileIllegal">
        <source>Home_FileIllegal</source>
        <translation>This file does not hold settings for this lens.</translation>
    </message>
    <message id="Home_SettingInputError">
        <source>Home_SettingInputError</source>
        <translation>The settings could not be written to the lens.</translation>
    </message>
    <message id="Home_SettingInputEnd">
        <source>Home_SettingInputEnd</source>
        <translation>The settings from the file were written to the lens.</translation>
    </message>
    <message id="Home_SettingInputUndone">
        <source>Home_SettingInputUndone</source>
        <translation>The settings from the file were not imported. The lens holds its settings as before.</translation>
    </message>
    <message id="Home_SettingInputPartial">
        <source>Home_SettingInputPartial</source>
        <translation>The settings from the file were not imported, and the lens's earlier settings could not be written back. The lens may hold part of the file's settings; the screens show what it holds.</translation>
    </message>
    <message id="Home_SettingReturnQuestion">
        <source>Home_SettingReturnQuestion</source>
        <translation>Return all lens settings to their defaults?</translation>
    </message>
    <message id="Home_SettingReturnEnd">
        <source>Home_SettingReturnEnd</source>
        <translation>The lens settings were returned to their defaults.</translation>
    </message>
    <message id="Home_SettingReturnError">
        <source>Home_SettingReturnError</source>
        <translation>The lens settings could not be returned to their defaults.</translation>
    </message>
    <message id="Common_UpdateConfirm">
        <source>Common_UpdateConfirm</source>
        <translation>The lens needs a firmware update. The update starts when you press OK. Do not disconnect the lens until it has finished.</translation>
    </message>
    <message id="Common_NetworkError">
        <source>Common_NetworkError</source>
        <translation>The lens information could not be downloaded. Check the network connection.</translation>
    </message>
    <message id="Firmware_DownLoadError">
        <source>Firmware_DownLoadError</source>
        <translation>The firmware could not be downloaded. Check the network connection.</translation>
    </message>
    <message id="Firmware_UpdateError">
        <source>Firmware_UpdateError</source>
        <translation>The firmware update failed. Connect the lens again to retry.</translation>
    </message>
    <!-- information files -->
    <message id="Footer_UtilityVersionCheckError"><source>Footer_UtilityVersionCheckError</source><translation>Could not check for a newer version of this utility.</translation></message>
    <message id="Footer_FWCheckError"><source>Footer_FWCheckError</source><translation>Could not check for newer lens firmware.</translation></message>
    <message id="HelpURL_AfMfSwitch"><source>HelpURL_AfMfSwitch</source><translation>https://example.com/help/af-mf-switch</translation></message>
    <message id="HelpURL_AFLimit"><source>HelpURL_AFLimit</source><translation>https://example.com/help/af-limit</translation></message>
    <message id="HelpURL_CameraFunction"><source>HelpURL_CameraFunction</source><translation>https://example.com/help/camera-function</translation></message>
    <message id="HelpURL_FocusPreset"><source>HelpURL_FocusPreset</source><translation>https://example.com/help/focus-preset</translation></message>
    <message id="HelpURL_ABFocus"><source>HelpURL_ABFocus</source><translation>https://example.com/help/ab-focus</translation></message>
    <message id="HelpURL_RingFunction"><source>HelpURL_RingFunction</source><translation>https://example.com/help/ring-function</translation></message>
    <message id="Firmware_ContentConfirmationURL"><source>Firmware_ContentConfirmationURL</source><translation>https://example.com/firmware/</translation></message>
    <message id="VersionInfo_PersonalInformation_URL"><source>VersionInfo_PersonalInformation_URL</source><translation>https://example.com/privacy</translation></message>
    <!-- lens information -->
    <message id="CustomSetting_AfInf"><source>CustomSetting_AfInf</source><translation>∞</translation></message>
    <message id="CustomSetting_AfMod"><source>CustomSetting_AfMod</source><translation>Closest</translation></message>
    <message id="ButtonSelect_Speed0"><source>ButtonSelect_Speed0</source><translation>Speed 1</translation></message>
    <message id="ButtonSelect_Speed1"><source>ButtonSelect_Speed1</source><translation>Speed 2</translation></message>
    <message id="ButtonSelect_Speed2"><source>ButtonSelect_Speed2</source><translation>Speed 3</translation></message>
    <message id="ButtonSelect_Speed3"><source>ButtonSelect_Speed3</source><translation>Speed 4</translation></message>
    <message id="ButtonSelect_Speed4"><source>ButtonSelect_Speed4</source><translation>Speed 5</translation></message>
    <message id="ButtonSelect_Speed5"><source>ButtonSelect_Speed5</source><translation>Speed 6</translation></message>
    <message id="ButtonSelect_Speed6"><source>ButtonSelect_Speed6</source><translation>Speed 7</translation></message>
    <message id="ButtonSelect_Speed7"><source>ButtonSelect_Speed7</source><translation>Speed 8</translation></message>
    <!-- item models -->
    <message id="ButtonSelect_FunctionUnused"><source>ButtonSelect_FunctionUnused</source><translation>Not used</translation></message>
    <message id="ButtonSelect_FunctionAfMfSwitch"><source>ButtonSelect_FunctionAfMfSwitch</source><translation>AF/MF switch</translation></message>
    <message id="ButtonSelect_FunctionAfLimitOnOff"><source>ButtonSelect_FunctionAfLimitOnOff</source><translation>AF limit on/off</translation></message>
    <message id="ButtonSelect_FunctionAsign"><source>ButtonSelect_FunctionAsign</source><translation>Camera-assigned function</translation></message>
    <message id="ButtonSelect_FunctionFocusPreset"><source>ButtonSelect_FunctionFocusPreset</source><translation>Focus preset</translation></message>
    <message id="ButtonSelect_FunctionABFocus"><source>ButtonSelect_FunctionABFocus</source><translation>A-B focus</translation></message>
    <message id="ButtonSelect_FunctionMfMiSwitch"><source>ButtonSelect_FunctionMfMiSwitch</source><translation>Focus ring function switch</translation></message>
    <message id="ButtonSelect_UnusedExplanation"><source>ButtonSelect_UnusedExplanation</source><translation>The button does nothing.</translation></message>
    <message id="ButtonSelect_AfMfSwitchExplanation"><source>ButtonSelect_AfMfSwitchExplanation</source><translation>Switches between autofocus and manual focus.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanation"><source>ButtonSelect_AfLimitOnOffExplanation</source><translation>Turns the AF limit on or off: while it is on, autofocus searches only within the distance range you set.</translation></message>
    <message id="ButtonSelect_FocusPresetExplanation"><source>ButtonSelect_FocusPresetExplanation</source><translation>Moves the focus to a stored position.</translation></message>
    <message id="ButtonSelect_ABFocusExplanation"><source>ButtonSelect_ABFocusExplanation</source><translation>Moves the focus back and forth between two stored positions, A and B.</translation></message>
    <message id="ButtonSelect_MfMiSwitchExplanation"><source>ButtonSelect_MfMiSwitchExplanation</source><translation>Switches what the focus ring controls.</translation></message>
    <message id="ButtonSelect_AsignExplanation"><source>ButtonSelect_AsignExplanation</source><translation>The button performs the function that is assigned to it on the camera body.</translation></message>
    <message id="ButtonSelect_AsignExplanationForZ"><source>ButtonSelect_AsignExplanationForZ</source><translation>The button performs the function that is assigned to it on the camera body, where it is called L-Fn (a second button L-Fn2).</translation></message>
    <message id="ButtonSelect_FunctionProcedureSony"><source>ButtonSelect_FunctionProcedureSony</source><translation>To choose the function, open the custom key settings of the camera and set the lens's focus hold button.</translation></message>
    <message id="ButtonSelect_FunctionProcedureCANON"><source>ButtonSelect_FunctionProcedureCANON</source><translation>To choose the function, open the button customization of the camera and set the lens button.</translation></message>
    <message id="ButtonSelect_FunctionProcedureNIKON"><source>ButtonSelect_FunctionProcedureNIKON</source><translation>To choose the function, open the custom controls of the camera and set L-Fn (and L-Fn2).</translation></message>
    <message id="ButtonSelect_FunctionProcedureFUJI"><source>ButtonSelect_FunctionProcedureFUJI</source><translation>To choose the function, open the function (Fn) settings of the camera and set the lens's focus button.</translation></message>
    <message id="ButtonSelect_UnusedExplanationDescription"><source>ButtonSelect_UnusedExplanationDescription</source><translation>Choose this so that pressing the button by mistake changes nothing.</translation></message>
    <message id="ButtonSelect_AfMfSwitchExplanationDescription"><source>ButtonSelect_AfMfSwitchExplanationDescription</source><translation>You choose whether a click or a long press switches.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanationDescription"><source>ButtonSelect_AfLimitOnOffExplanationDescription</source><translation>You set the distance range and how the button turns the limit on and off.</translation></message>
    <message id="ButtonSelect_FocusPresetExplanationDescription"><source>ButtonSelect_FocusPresetExplanationDescription</source><translation>You set how fast or how long the focus moves.</translation></message>
    <message id="ButtonSelect_ABFocusExplanationDescription"><source>ButtonSelect_ABFocusExplanationDescription</source><translation>You set how fast or how long the focus moves.</translation></message>
    <message id="ButtonSelect_MfMiSwitchExplanationDescription"><source>ButtonSelect_MfMiSwitchExplanationDescription</source><translation>You choose whether a click or a long press switches.</translation></message>
    <message id="ButtonSelect_FocusPresetExplanationDescription1"><source>ButtonSelect_FocusPresetExplanationDescription1</source><translation>A short press moves the focus to the stored position.</translation></message>
    <message id="ButtonSelect_FocusPresetExplanationDescription2"><source>ButtonSelect_FocusPresetExplanationDescription2</source><translation>A long press stores the current focus position.</translation></message>
    <message id="ButtonSelect_ABFocusExplanationDescription1"><source>ButtonSelect_ABFocusExplanationDescription1</source><translation>A short press moves the focus to the other stored position.</translation></message>
    <message id="ButtonSelect_ABFocusExplanationDescription2"><source>ButtonSelect_ABFocusExplanationDescription2</source><translation>A long press stores the current focus position as A or B.</translation></message>
    <message id="ButtonSelect_AfMfSwitchExplanationDescription1"><source>ButtonSelect_AfMfSwitchExplanationDescription1</source><translation>Each click switches between AF and MF.</translation></message>
    <message id="ButtonSelect_AfMfSwitchExplanationDescription2"><source>ButtonSelect_AfMfSwitchExplanationDescription2</source><translation>Each long press switches between AF and MF.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanationDescription1"><source>ButtonSelect_AfLimitOnOffExplanationDescription1</source><translation>Each click turns the AF limit on or off.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanationDescription2"><source>ButtonSelect_AfLimitOnOffExplanationDescription2</source><translation>Each long press turns the AF limit on or off.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanationDescription3"><source>ButtonSelect_AfLimitOnOffExplanationDescription3</source><translation>The AF limit is on while the button is held down.</translation></message>
    <message id="ButtonSelect_AfLimitOnOffExplanationDescription4"><source>ButtonSelect_AfLimitOnOffExplanationDescription4</source><translation>The AF limit is on while the button is not pressed.</translation></message>
    <message id="ButtonSelect_MfMiSwitchExplanationDescription1"><source>ButtonSelect_MfMiSwitchExplanationDescription1</source><translation>Each click switches what the focus ring controls.</translation></message>
    <message id="ButtonSelect_MfMiSwitchExplanationDescription2"><source>ButtonSelect_MfMiSwitchExplanationDescription2</source><translation>Each long press switches what the focus ring controls.</translation></message>
    <message id="ButtonSelect_LabelClick"><source>ButtonSelect_LabelClick</source><translation>Click</translation></message>
    <message id="ButtonSelect_LabelLongClick"><source>ButtonSelect_LabelLongClick</source><translation>Long press</translation></message>
    <message id="ButtonSelect_LabelWhilePress"><source>ButtonSelect_LabelWhilePress</source><translation>While pressed</translation></message>
    <message id="ButtonSelect_LabelWhileRelease"><source>ButtonSelect_LabelWhileRelease</source><translation>While released</translation></message>
    <message id="ButtonSelect_LabelAFLimitClick"><source>ButtonSelect_LabelAFLimitClick</source><translation>On/off by click</translation></message>
    <message id="ButtonSelect_LabelAFLimitLongClick"><source>ButtonSelect_LabelAFLimitLongClick</source><translation>On/off by long press</translation></message>
    <message id="Home_RingDirectionSetting"><source>Home_RingDirectionSetting</source><translation>Focus ring direction</translation></message>
    <message id="Home_RingResponseSetting"><source>Home_RingResponseSetting</source><translation>Focus ring response</translation></message>
    <message id="RingSetting_RingDirectionExplanation"><source>RingSetting_RingDirectionExplanation</source><translation>Sets the direction in which the focus ring turns to focus nearer.</translation></message>
    <message id="RingSetting_RingDirectionExplanationForZ"><source>RingSetting_RingDirectionExplanationForZ</source><translation>Sets the direction in which the focus ring turns to focus nearer, or leaves it to the camera's setting.</translation></message>
    <message id="RingSetting_RingResponseExplanation"><source>RingSetting_RingResponseExplanation</source><translation>Sets how the focus follows the turning of the focus ring.</translation></message>
    <message id="RingSetting_RingDirectionDefault"><source>RingSetting_RingDirectionDefault</source><translation>Default</translation></message>
    <message id="RingSetting_RingDirectionReverse"><source>RingSetting_RingDirectionReverse</source><translation>Reverse</translation></message>
    <message id="RingSetting_RingResponseNonLinear"><source>RingSetting_RingResponseNonLinear</source><translation>Non-linear</translation></message>
    <message id="RingSetting_RingResponseLinear"><source>RingSetting_RingResponseLinear</source><translation>Linear</translation></message>
    <message id="RingSetting_RingDirectionExplanationDescription1"><source>RingSetting_RingDirectionExplanationDescription1</source><translation>The lens's own direction.</translation></message>
    <message id="RingSetting_RingDirectionExplanationDescription2"><source>RingSetting_RingDirectionExplanationDescription2</source><translation>The opposite direction.</translation></message>
    <message id="RingSetting_RingDirectionExplanationDescription3"><source>RingSetting_RingDirectionExplanationDescription3</source><translation>Follow camera: the direction set on the camera body.</translation></message>
    <message id="RingSetting_RingResponseExplanationDescription1"><source>RingSetting_RingResponseExplanationDescription1</source><translation>The faster you turn the ring, the farther the focus moves.</translation></message>
    <message id="RingSetting_RingResponseExplanationDescription2"><source>RingSetting_RingResponseExplanationDescription2</source><translation>The focus moves by the angle you turn the ring, whatever the speed; you can set the angle that covers the whole range.</translation></message>
    <message id="RingSetting_RingResponseExplanationDescription2_AngleNotSupport"><source>RingSetting_RingResponseExplanationDescription2_AngleNotSupport</source><translation>The focus moves by the angle you turn the ring, whatever the speed.</translation></message>
    <message id="Adjustment_AfRevision"><source>Adjustment_AfRevision</source><translation>AF fine adjustment</translation></message>
    <message id="Adjustment_AfRevisionExplanation"><source>Adjustment_AfRevisionExplanation</source><translation>Shifts the point where autofocus comes to rest, to correct a lens that always focuses slightly in front of or behind the subject.

</translation></message>
    <message id="Adjustment_AfRevisionDescription"><source>Adjustment_AfRevisionDescription</source><translation>Negative values move the focus nearer, positive values farther.</translation></message>
    <message id="Adjustment_AFS_Sony"><source>Adjustment_AFS_Sony</source><translation>Check the result with the camera in single-shot AF (AF-S).</translation></message>
    <message id="Adjustment_AFS_CANON"><source>Adjustment_AFS_CANON</source><translation>Check the result with the camera in One-Shot AF.</translation></message>
    <message id="Adjustment_AFS_NIKON"><source>Adjustment_AFS_NIKON</source><translation>Check the result with the camera in single-servo AF (AF-S).</translation></message>
    <message id="Adjustment_AFS_FUJI"><source>Adjustment_AFS_FUJI</source><translation>Check the result with the camera in single AF (S).</translation></message>
    <message id="Home_FocusSpeed"><source>Home_FocusSpeed</source><translation>Speed</translation></message>
    <message id="Home_FocusTime"><source>Home_FocusTime</source><translation>Time</translation></message>
    <message id="Home_RingDefault"><source>Home_RingDefault</source><translation>Default</translation></message>
    <message id="Home_RingReverse"><source>Home_RingReverse</source><translation>Reverse</translation></message>
    <message id="Home_RingFollowCamera"><source>Home_RingFollowCamera</source><translation>Follow camera</translation></message>
    <message id="Home_RingResponseLinear"><source>Home_RingResponseLinear</source><translation>Linear</translation></message>
    <message id="Home_RingResponseNonLinear"><source>Home_RingResponseNonLinear</source><translation>Non-linear</translation></message>
    <message id="Home_RingAngleSetting"><source>Home_RingAngleSetting</source><translation>Rotation angle</translation></message>
    <!-- setting writes -->
    <message id="Common_LensCommunicationError"><source>Common_LensCommunicationError</source><translation>Could not communicate with the lens. Check the connection and try again.</translation></message>
    <message id="Connect_CameraConnectionStatusError"><source>Connect_CameraConnectionStatusError</source><translation>The lens cannot be reached through the camera in its present state. Check the camera's USB connection setting and try again.</translation></message>
    <message id="Common_LensError"><source>Common_LensError</source><translation>The lens did not accept the setting.</translation></message>
    <message id="Common_Return"><source>Common_Return</source><translation>OK</translation></message>
    <message id="ButtonSelect_Back"><source>ButtonSelect_Back</source><translation>Back</translation></message>
    <!-- window: menu, header, start page, connection page, messages -->
    <message id="Menu_Connect"><source>Menu_Connect</source><translation>Connect</translation></message>
    <message id="Menu_Home"><source>Menu_Home</source><translation>Home</translation></message>
    <message id="Menu_SwitchSetting"><source>Menu_SwitchSetting</source><translation>Custom switch</translation></message>
    <message id="Menu_ButtonSetting"><source>Menu_ButtonSetting</source><translation>Custom button</translation></message>
    <message id="Menu_RingFocusSetting"><source>Menu_RingFocusSetting</source><translation>Focus ring</translation></message>
    <message id="Menu_Adjustment"><source>Menu_Adjustment</source><translation>AF fine adjustment</translation></message>
    <message id="Menu_FirmwareInfo"><source>Menu_FirmwareInfo</source><translation>Firmware</translation></message>
    <message id="Menu_VersionInfo"><source>Menu_VersionInfo</source><translation>About this utility</translation></message>
    <message id="Menu_FunctionDescription"><source>Menu_FunctionDescription</source><translation>Function descriptions</translation></message>
    <message id="NEW"><source>NEW</source><translation>NEW</translation></message>
    <message id="VersionInfo_OnlineHelp"><source>VersionInfo_OnlineHelp</source><translation>Online help</translation></message>
    <message id="VersionInfo_OnlineHelpURL"><source>VersionInfo_OnlineHelpURL</source><translation>https://example.com/help/</translation></message>
    <message id="Header_LensDisconnected"><source>Header_LensDisconnected</source><translation>No lens connected</translation></message>
    <message id="Header_LensRemoval"><source>Header_LensRemoval</source><translation>Remove lens</translation></message>
    <message id="Header_LensRemovalConfirm"><source>Header_LensRemovalConfirm</source><translation>Remove the lens now? The utility lets go of the lens; you can then unplug its cable.</translation></message>
    <message id="StartPage_Start"><source>StartPage_Start</source><translation>Start</translation></message>
    <message id="StartPage_YouCanDo"><source>StartPage_YouCanDo</source><translation>What you can do</translation></message>
    <message id="StartPage_YouCanDoURL"><source>StartPage_YouCanDoURL</source><translation>https://example.com/features/</translation></message>
    <message id="StartPage_DontShowNext"><source>StartPage_DontShowNext</source><translation>Do not show this page again</translation></message>
    <message id="TM"><source>TM</source><translation>™</translation></message>
    <message id="Connect_CustomizeWithoutCamera"><source>Connect_CustomizeWithoutCamera</source><translation>Customize: lens connected directly to the computer</translation></message>
    <message id="Connect_CustomizeWithCamera"><source>Connect_CustomizeWithCamera</source><translation>Customize: lens mounted on a camera body</translation></message>
    <message id="Connect_FirmwareUpdate"><source>Connect_FirmwareUpdate</source><translation>Update the lens firmware</translation></message>
    <message id="Connect_LensConnect"><source>Connect_LensConnect</source><translation>Connect</translation></message>
    <message id="Connect_CameraSleepWarning"><source>Connect_CameraSleepWarning</source><translation>Turn off the camera's power-saving mode, switch the camera on, then connect it to the computer with its USB cable.</translation></message>
    <message id="ON"><source>ON</source><translation>ON</translation></message>
    <message id="Connect_Procedure"><source>Connect_Procedure</source><translation>Connect the lens (or the camera holding it) with a USB cable, then press Connect for the procedure you want. Do not unplug the cable while the utility talks to the lens.</translation></message>
    <message id="Common_No"><source>Common_No</source><translation>No</translation></message>
    <message id="Common_Yes"><source>Common_Yes</source><translation>Yes</translation></message>
    <message id="Common_Ok"><source>Common_Ok</source><translation>OK</translation></message>
    <message id="Common_UpdatingCannotEnd"><source>Common_UpdatingCannotEnd</source><translation>The firmware is being updated. The utility cannot quit until the update has finished.</translation></message>
    <message id="Common_AppEndError"><source>Common_AppEndError</source><translation>A lens is connected. Remove it with "Remove lens" before you quit the utility.</translation></message>
    <message id="FilePanel_SettingsFiles"><source>FilePanel_SettingsFiles</source><translation>Lens settings files</translation></message>
    <!-- Home screen and lens picture -->
    <message id="Home_SettingOutput"><source>Home_SettingOutput</source><translation>Export settings</translation></message>
    <message id="Home_SettingInput"><source>Home_SettingInput</source><translation>Import settings</translation></message>
    <message id="Home_SettingReturn"><source>Home_SettingReturn</source><translation>Reset to defaults</translation></message>
    <message id="Home_SwitchSetting"><source>Home_SwitchSetting</source><translation>Custom switch</translation></message>
    <message id="Home_ButtonSetting"><source>Home_ButtonSetting</source><translation>Focus set button</translation></message>
    <message id="Home_RingSetting"><source>Home_RingSetting</source><translation>Focus ring</translation></message>
    <message id="Home_Adjustment"><source>Home_Adjustment</source><translation>AF fine adjustment</translation></message>
    <message id="Home_SettingButton"><source>Home_SettingButton</source><translation>Set</translation></message>
    <message id="Home_AfCustomize"><source>Home_AfCustomize</source><translation>AF fine adjustment</translation></message>
    <message id="Home_LabelCustomSwitch"><source>Home_LabelCustomSwitch</source><translation>Custom switch</translation></message>
    <message id="Home_LabelFocusSetButton"><source>Home_LabelFocusSetButton</source><translation>Focus set button</translation></message>
    <message id="Home_LabelFocusRing"><source>Home_LabelFocusRing</source><translation>Focus ring</translation></message>
    <message id="Common_Custom1"><source>Common_Custom1</source><translation>CUSTOM 1</translation></message>
    <message id="Common_Custom2"><source>Common_Custom2</source><translation>CUSTOM 2</translation></message>
    <message id="Common_Custom3"><source>Common_Custom3</source><translation>CUSTOM 3</translation></message>
    <!-- Custom switch and button setting screen -->
    <message id="CustomSetting_CustomSwitchExplanation"><source>CustomSetting_CustomSwitchExplanation</source><translation>Choose the function of each position of the lens's custom switch. The function of a position works while the switch is set to that position.</translation></message>
    <message id="Common_Change"><source>Common_Change</source><translation>Change</translation></message>
    <!-- Firmware information page and download view -->
    <message id="Firmware_Current"><source>Firmware_Current</source><translation>Current firmware</translation></message>
    <message id="Firmware_Latest"><source>Firmware_Latest</source><translation>Latest firmware</translation></message>
    <message id="Firmware_UpdateExists"><source>Firmware_UpdateExists</source><translation>A newer firmware is available for this lens.</translation></message>
    <message id="Firmware_ContentConfirmation"><source>Firmware_ContentConfirmation</source><translation>What's new</translation></message>
    <message id="Firmware_UpdateStart"><source>Firmware_UpdateStart</source><translation>Update</translation></message>
    <message id="Firmware_CameraConnectFirmupErrorMessage"><source>Firmware_CameraConnectFirmupErrorMessage</source><translation>The firmware cannot be updated while the lens is on a camera body. Disconnect the lens now? Then detach it from the camera, connect it to the computer directly and choose the firmware update on the connection page.</translation></message>
    <message id="Firmware_UpdateConfirm"><source>Firmware_UpdateConfirm</source><translation>Update the lens's firmware now? Do not detach the lens and do not quit the utility until the update has ended.</translation></message>
    <message id="Firmware_Updating"><source>Firmware_Updating</source><translation>Updating the firmware. Do not detach the lens.</translation></message>
    <message id="Firmware_UpdateEnd"><source>Firmware_UpdateEnd</source><translation>The firmware update has finished. Press the button below, then detach the lens.</translation></message>
    <message id="Firmware_LensRemoval"><source>Firmware_LensRemoval</source><translation>Disconnect the lens</translation></message>
    <!-- Version information, licence and personal-information pages -->
    <message id="VersionInfo_Version"><source>VersionInfo_Version</source><translation>Version</translation></message>
    <message id="VersionInfo_Copyright"><source>VersionInfo_Copyright</source><translation>Copyright © 2026 Varnelo</translation></message>
    <message id="VersionInfo_Trademark"><source>VersionInfo_Trademark</source><translation>Varnelo is a trademark of Varnelo.</translation></message>
    <message id="VersionInfo_UpdateExist"><source>VersionInfo_UpdateExist</source><translation>A newer version of the utility is available.</translation></message>
    <message id="VersionInfo_DownLoad"><source>VersionInfo_DownLoad</source><translation>Download</translation></message>
    <message id="VersionInfo_DownLoadURL"><source>VersionInfo_DownLoadURL</source><translation>https://example.com/download/</translation></message>
    <message id="VersionInfo_License"><source>VersionInfo_License</source><translation>Licence</translation></message>
    <message id="VersionInfo_PersonalInformation"><source>VersionInfo_PersonalInformation</source><translation>Personal information</translation></message>
    <message id="VersionInfo_Back"><source>VersionInfo_Back</source><translation>Back</translation></message>
    <message id="VersionInfo_License_Contents"><source>VersionInfo_License_Contents</source><translation>Varnelo Lens Utility

MIT License

Copyright (c) 2026 Varnelo

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files (the "Software"), to deal in the Software without restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.


Qt

This utility uses the Qt toolkit (Qt Core, Qt GUI, Qt Network, Qt Serial Port, Qt QML, Qt Quick, Qt Quick Controls, Qt Quick Layouts, Qt Quick Shapes, Qt 5 Compatibility Graphical Effects, Qt D-Bus and Qt Widgets), Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU Lesser General Public License version 3 (LGPLv3). The utility links to the Qt libraries dynamically; you may replace them with versions of your own. The Qt source code and the licence text are available from the Qt Project at https://www.qt.io/ and, on Debian, in the source packages of the qt6 libraries; the full text of the GNU LGPL version 3 is at https://www.gnu.org/licenses/lgpl-3.0.html and, on Debian, in /usr/share/common-licenses/LGPL-3.</translation></message>
    <message id="VersionInfo_PersonalInformation_Contents"><source>VersionInfo_PersonalInformation_Contents</source><translation>What the utility sends and what it keeps

The utility asks the Varnelo content server whether a newer version of the utility exists and, once a lens is connected, whether newer firmware exists for that lens; on your request it downloads that firmware. For the lens it asks for, the addresses it requests name the lens's model name and its camera mount (for example ".../lens/VL50SE.xml"). Nothing else about you, your computer or your lens is sent: no serial number, no settings, no account and no identifier of this computer.

On this computer the utility keeps only its own preferences (whether the start page shows and the size and place of the window). The settings files that you export are written only where you save them.

More about how Varnelo handles personal information:</translation></message>
    <!-- focus-ring and AF fine-adjustment screens -->
    <message id="RingSetting_RingDirection"><source>RingSetting_RingDirection</source><translation>Focus ring direction</translation></message>
    <message id="RingSetting_RingDirectionFollowCamera"><source>RingSetting_RingDirectionFollowCamera</source><translation>Follow the camera setting</translation></message>
    <message id="RingSetting_RingResponse"><source>RingSetting_RingResponse</source><translation>Focus ring response</translation></message>
    <message id="RingSetting_RingAngle"><source>RingSetting_RingAngle</source><translation>Rotation angle</translation></message>
    <message id="90"><source>90</source><translation>90°</translation></message>
    <message id="180"><source>180</source><translation>180°</translation></message>
    <message id="270"><source>270</source><translation>270°</translation></message>
    <message id="360"><source>360</source><translation>360°</translation></message>
    <message id="Adjustment_CorrectionValue"><source>Adjustment_CorrectionValue</source><translation>Correction value</translation></message>
    <message id="-"><source>-</source><translation>-</translation></message>
    <message id="0"><source>0</source><translation>0</translation></message>
    <message id="+"><source>+</source><translation>+</translation></message>
    <!-- help addresses of the setting popups and the function list -->
    <message id="HelpURL_RingDirection"><source>HelpURL_RingDirection</source><translation>https://example.com/help/ring-direction</translation></message>
    <message id="HelpURL_RingResponse"><source>HelpURL_RingResponse</source><translation>https://example.com/help/ring-response</translation></message>
    <message id="HelpURL_AFCustomize"><source>HelpURL_AFCustomize</source><translation>https://example.com/help/af-fine-adjustment</translation></message>
    <message id="FunctionDescription_FunctionListURL"><source>FunctionDescription_FunctionListURL</source><translation>https://example.com/help/functions</translation></message>
    <!-- function-description page -->
    <message id="FunctionDescription_Explanation"><source>FunctionDescription_Explanation</source><translation>These are the functions of the connected lens that this utility can set. Click the help icon of a function to read what it does.</translation></message>
    <message id="FunctionDescription_CustomSetting"><source>FunctionDescription_CustomSetting</source><translation>Custom switch and button</translation></message>
    <message id="FunctionDescription_FocusRingSetting"><source>FunctionDescription_FocusRingSetting</source><translation>Focus ring</translation></message>
    <message id="FunctionDescription_Adjustment"><source>FunctionDescription_Adjustment</source><translation>Adjustment</translation></message>
    <message id="FunctionDescription_ToDetail"><source>FunctionDescription_ToDetail</source><translation>For every function in detail, see the</translation></message>
    <message id="FunctionDescription_OnlineHelp"><source>FunctionDescription_OnlineHelp</source><translation>online function list</translation></message>
    <!-- names of the icon buttons for screen readers -->
    <message id="Accessible_Help"><source>Accessible_Help</source><translation>Help</translation></message>
    <message id="Accessible_WebHelp"><source>Accessible_WebHelp</source><translation>Help page in the web browser</translation></message>
    <message id="Accessible_AngleDown"><source>Accessible_AngleDown</source><translation>Smaller angle</translation></message>
    <message id="Accessible_AngleUp"><source>Accessible_AngleUp</source><translation>Larger angle</translation></message>
    <!-- for screen readers: a button by what it acts on ("Select: AF/MF switch"), a control that
         cannot be used now, a mark on the lens picture -->
    <message id="Accessible_ButtonFor"><source>Accessible_ButtonFor</source><translation>%1: %2</translation></message>
    <message id="Accessible_Unavailable"><source>Accessible_Unavailable</source><translation>unavailable</translation></message>
    <message id="Accessible_LensPicture"><source>Accessible_LensPicture</source><translation>lens picture</translation></message>
    <!-- for screen readers: a page by the lens it is of ("Home: Varnelo 50mm F1.4 DG") -->
    <message id="Accessible_LensPage"><source>Accessible_LensPage</source><translation>%1: %2</translation></message>
    <!-- for screen readers: a step button by what it changes and its value now ("Larger angle, now 90°") -->
    <message id="Accessible_StepNow"><source>Accessible_StepNow</source><translation>%1, now %2</translation></message>
    <!-- for screen readers: a row of a setting and its value as one text ("CUSTOM 1: AF/MF switch") -->
    <message id="Accessible_SettingRow"><source>Accessible_SettingRow</source><translation>%1: %2</translation></message>
    <!-- for screen readers: a picker by what it sets and its current choice ("Near end: 0.5m") -->
    <message id="Accessible_ChoiceOf"><source>Accessible_ChoiceOf</source><translation>%1: %2</translation></message>
    <!-- button-function editor -->
    <message id="ButtonSelect_Select"><source>ButtonSelect_Select</source><translation>Select</translation></message>
    <message id="ButtonSelect_OperationMethod"><source>ButtonSelect_OperationMethod</source><translation>Operation</translation></message>
    <message id="ButtonSelect_ButtonSelect"><source>ButtonSelect_ButtonSelect</source><translation>Camera button</translation></message>
    <message id="ButtonSelect_FSBOperationMethod"><source>ButtonSelect_FSBOperationMethod</source><translation>Operation</translation></message>
    <message id="ButtonSelect_AFLimitRange"><source>ButtonSelect_AFLimitRange</source><translation>AF limit range</translation></message>
    <message id="ButtonSelect_FocusTime"><source>ButtonSelect_FocusTime</source><translation>Focus time</translation></message>
    <message id="L-Fn"><source>L-Fn</source><translation>L-Fn</translation></message>
    <message id="L-Fn2"><source>L-Fn2</source><translation>L-Fn2</translation></message>
    <message id="."><source>.</source><translation>.</translation></message>
    <message id=" [s]"><source> [s]</source><translation> [s]</translation></message>
    <message id="Accessible_FocusTimeUp"><source>Accessible_FocusTimeUp</source><translation>Raise the digit</translation></message>
    <message id="Accessible_FocusTimeDown"><source>Accessible_FocusTimeDown</source><translation>Lower the digit</translation></message>
    <message id="Accessible_FocusTimeTens"><source>Accessible_FocusTimeTens</source><translation>tens of seconds</translation></message>
    <message id="Accessible_FocusTimeUnits"><source>Accessible_FocusTimeUnits</source><translation>seconds</translation></message>
    <message id="Accessible_FocusTimeTenths"><source>Accessible_FocusTimeTenths</source><translation>tenths of a second</translation></message>
    <message id="Accessible_AFLimitNear"><source>Accessible_AFLimitNear</source><translation>Near end</translation></message>
    <message id="Accessible_AFLimitFar"><source>Accessible_AFLimitFar</source><translation>Far end</translation></message>
</context>
</TS>
