<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Over MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmatitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Beste eurotool</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Alle 24 valuta&apos;s in één klik: klaar voor de euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versie %1.%2</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bewerkmodus</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Normale modus</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Alleen &amp;gehele getallen</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimaal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimalen</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Overschakelen naar &amp;dollarbasis (VS)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>&amp;Movrant-help...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Over Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>Bewerking &amp;annuleren</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Maak een omrekening en houd dan, met de cursor in een tekstvak, {F9} ingedrukt</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Voer hier het bedrag in &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Koers controleren: %1</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Sorry, afsluiten kan niet in de bewerkmodus</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Te lang: hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Bewerk de koersen; Extra &gt; Normale modus (Ctrl+N) controleert en bewaart ze, Esc verwerpt de wijzigingen</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Oostenrijkse schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Belgische frank</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Braziliaanse real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Canadese dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Chinese renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Deense kroon</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Nederlandse gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Finse markka</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franse frank</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Duitse mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Griekse drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>IJslandse kroon</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Ierse pond</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Italiaanse lire</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Luxemburgse frank</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Noorse kroon</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Portugese escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Spaanse peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Zweedse kroon</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Brits pond</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Japanse yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Amerikaanse dollar</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Oostenr. schilling</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Belgische frank</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Braziliaanse real</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Canadese dollar</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Chinese renminbi</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Deense kroon</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Ned. gulden</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Finse markka</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franse frank</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Duitse mark</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Griekse drachme</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>IJslandse kroon</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Ierse pond</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Italiaanse lire</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Luxemb. frank</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Noorse kroon</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Portugese escudo</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Spaanse peseta</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Zweedse kroon</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Zwitserse frank</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Brits pond</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Japanse yen</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Am. dollar</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, resultaat</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, koers per euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, koers per Amerikaanse dollar</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Kan de inhoud van de Help niet weergeven. Er is geen Help aan dit programma gekoppeld.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Movrant-help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het helpbestand %1 kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Eén Amerikaanse dollar = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Eén EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>ECB-referentiekoersen van %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(%1 dagen oud: Extra &gt; Koersen bijwerken)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Koersen met de hand bewerkt op %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Ingebouwde koersen</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
</TS>
