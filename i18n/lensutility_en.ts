<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <!-- messages -->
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
</context>
</TS>
