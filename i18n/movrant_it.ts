<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Informazioni su MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titolo dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Miglior strumento euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Tutte le 24 valute in un clic: pronti per l&apos;euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versione %1.%2</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modalità &amp;modifica</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modalità &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo &amp;interi</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimale</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimali</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Passa alla base &amp;dollaro USA</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Guida di &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Informazioni su Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Annulla modifica</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Esegui una conversione, poi, con il cursore in una casella di testo, tieni premuto {F9}</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Inserisci l&apos;importo qui &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifica il tasso: %1</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Inserisci un numero</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Spiacenti, impossibile uscire in modalità modifica</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Troppo lungo: max %1 caratteri</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Modifica i tassi, poi Strumenti &gt; Modalità normale (Ctrl+N) li controlla e li conserva; Esc annulla le modifiche</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Scellino austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi cinese</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Corona danese</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Fiorino olandese</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Marco finlandese</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franco francese</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Marco tedesco</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Dracma greca</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Corona islandese</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Sterlina irlandese</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franco lussemburghese</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Corona norvegese</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo portoghese</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta spagnola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Corona svedese</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dollaro USA</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Scellino austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brasiliano</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro canadese</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi cinese</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Corona danese</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Fiorino olandese</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Marco finlandese</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franco francese</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Marco tedesco</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Dracma greca</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Corona islandese</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Sterlina irlandese</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franco lussemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Corona norvegese</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo portoghese</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta spagnola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Corona svedese</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franco svizzero</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Sterlina britannica</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Yen giapponese</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dollaro USA</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, risultato</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, tasso per un euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, tasso per un dollaro USA</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Impossibile visualizzare il sommario della guida. A questo programma non è associata alcuna guida.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Guida di Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Impossibile aprire il file della guida %1.</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Un dollaro USA = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Un EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Tassi di riferimento BCE del %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(vecchi di %1 giorni: Strumenti &gt; Aggiorna i tassi)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Tassi modificati a mano il %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Tassi predefiniti</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
</TS>
