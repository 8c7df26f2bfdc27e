<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Über MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Bestes Euro-Tool</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Alle 24 Währungen mit einem Klick: bereit für den Euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normalmodus</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Nur &amp;ganze Zahlen</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 Dezimalstelle</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 Dezimalstellen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Zur &amp;US-Dollar-Basis wechseln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>&amp;Movrant-Hilfe...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>Ü&amp;ber Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>Bearbeitung &amp;abbrechen</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Erst umrechnen, dann mit dem Cursor in einem Textfeld {F9} gedrückt halten</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Bitte Betrag hier eingeben &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Kurs prüfen: %1</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Beenden ist im Bearbeitungsmodus leider nicht möglich</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Zu lang: höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Kurse bearbeiten; Extras &gt; Normalmodus (Strg+N) prüft und übernimmt sie, Esc verwirft die Änderungen</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Österreichischer Schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Belgischer Franc</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Brasilianischer Real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Chinesischer Renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Dänische Krone</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Niederländischer Gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Finnmark</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Französischer Franc</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>D-Mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Griechische Drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Isländische Krone</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Irisches Pfund</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Italienische Lira</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Luxemburgischer Franc</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Norwegische Krone</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Portugiesischer Escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Spanische Peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Schwedische Krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanischer Yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Österr. Schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Belgischer Franc</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Brasil. Real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Kanad. Dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Dänische Krone</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Niederl. Gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Finnmark</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franz. Franc</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>D-Mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Griech. Drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Isländ. Krone</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Irisches Pfund</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Ital. Lira</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Luxemb. Franc</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Norweg. Krone</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Port. Escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Span. Peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Schwed. Krone</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Brit. Pfund</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Jap. Yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>US-Dollar</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, Ergebnis</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, Kurs je Euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, Kurs je US-Dollar</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Die Hilfe kann nicht angezeigt werden. Zu diesem Programm gibt es keine Hilfe.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Movrant-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Ein US-Dollar = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Ein EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>EZB-Referenzkurse vom %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(%1 Tage alt: Extras &gt; Kurse aktualisieren)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Kurse von Hand bearbeitet am %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Eingebaute Kurse</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
