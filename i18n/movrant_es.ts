<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Acerca de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título de la aplicación</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Mejor herramienta euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>Las 24 monedas en un clic: ¡listos para el euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number: decimals take a &quot;.&quot; (%2); a &quot;,&quot; only separates groups of three digits</source>
        <translation>el importe «%1» no es un número: los decimales van tras un «.» (%2); una «,» solo separa grupos de tres cifras</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>el importe «%1» no es un número</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Muestra el título y la versión del programa.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Resultados con 0, 1 o 2 decimales (por defecto: la elección guardada).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Convierte mediante los tipos del euro o del dólar estadounidense (por defecto: la base guardada).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Escribe los resultados en CSV (code,name,shown,value), como «Guardar resultados como».</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Descarga los tipos de referencia del BCE del último día hábil y los guarda como tipos de ambas bases, como «Actualizar tipos desde el BCE».</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Guarda los tipos de un archivo de tipos del BCE (.xml o .csv), como «Importar archivo de tipos».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>La moneda de origen, con --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CÓDIGO]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 y %2 no pueden ir juntos</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base admite eur o usd, no «%1»</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert necesita un importe y una moneda: --convert IMPORTE CÓDIGO</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals admite 0, 1 o 2, no «%1»</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 va con --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base va con --convert o --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Revise el cambio: %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>«movrant --help» ofrece más información.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Convierte un importe entre las monedas que Movrant conoce (el euro, las monedas a las que sustituyó y las monedas de referencia del BCE) a los tipos de la ventana del conversor.
Sin argumentos, movrant abre la ventana del conversor.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Convierte IMPORTE de la moneda CÓDIGO (un código ISO como BGN, o un nombre como «Marco alemán») a las monedas que muestra la ventana del conversor, en su orden.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Solo estas monedas, en este orden: códigos ISO o nombres separados por comas. Con una sola y sin --csv, se escribe solo su resultado, como número simple.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CÓDIGO[,CÓDIGO...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Todas las monedas que Movrant conoce, en el orden de --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Muestra los tipos vigentes de las monedas que muestra la ventana del conversor (o de las de --to o --all) y su procedencia.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Lista todas las monedas que Movrant conoce: código, nombre y tipo, para una moneda sustituida por el euro el tipo irrevocable y su día, y si se conoce un tipo.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to y --all no pueden ir juntos</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>moneda desconocida «%1» en --to: indique códigos ISO o nombres separados por comas (movrant --currencies los lista)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 va con --convert o --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>nada que hacer: indique --convert IMPORTE CÓDIGO, --rates, --currencies, --update-rates o --rates-file ARCHIVO</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>moneda desconocida «%1»: indique un código ISO o el nombre de una moneda (movrant --currencies las lista)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>ninguna de estas monedas tiene todavía un tipo</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>sustituida</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 por euro desde el %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>referencia BCE</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>tipo conocido</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>todavía sin tipo</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>sin tipo</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 no tiene todavía un tipo: actualice los tipos (movrant --update-rates, o --rates-file ARCHIVO)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Con --convert o --rates: los tipos del BCE de ese día (del 1999-01-04 a hoy; un día sin tipos toma el día hábil anterior), solo para esta ejecución. El historial de tipos del BCE se descarga una vez y se guarda en la carpeta de caché.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date va con --convert o --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date admite un día del %1 a hoy (%2) con la forma AAAA-MM-DD, no «%3»</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 no tenía tipo el %2: ese día el BCE no la cotizaba</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>No se puede cargar la parte de red de movrant: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Modo de edición</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modo &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Solo &amp;enteros</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 decimales</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Cambiar a base en &amp;dólares EE.&#xa0;UU.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Ayuda de &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Acerca de Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Cancelar edición</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>&amp;Guardar resultados como...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>&amp;Importar archivo de tipos...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Actualizar tipos desde el &amp;BCE</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>&amp;Restablecer los tipos integrados</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Tipos de un día &amp;pasado...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Volver a los tipos ac&amp;tuales</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animaciones</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>E&amp;legir monedas...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Haga una conversión y luego, con el cursor en un cuadro de texto, mantenga pulsada {F9}</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Introduzca el importe aquí &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Revise el cambio: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Lo sentimos, no se puede salir en modo de edición</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Edite los tipos; luego Herramientas &gt; Modo normal (Ctrl+N) los comprueba y los guarda; Esc descarta los cambios</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Otra ventana de Movrant o la línea de comandos ha cambiado los tipos guardados mientras los editaba: solo se guardan los tipos que ha cambiado; los demás se toman de la configuración guardada.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Chelín austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasileño</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi chino</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Corona danesa</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Florín neerlandés</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Marco finlandés</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franco francés</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Marco alemán</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Dracma griega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Corona islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franco luxemburgués</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Corona noruega</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo portugués</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta española</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Corona sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Yen japonés</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dólar estadounidense</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Chelín austriaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brasileño</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dólar canadiense</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi chino</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Corona danesa</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Florín neerlandés</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Marco finlandés</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franco francés</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Marco alemán</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Dracma griega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Corona islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franco luxemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Corona noruega</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo portugués</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta española</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Corona sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franco suizo</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Yen japonés</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dólar EE.&#xa0;UU.</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Tólar esloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Libra chipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Lira maltesa</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Corona eslovaca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Corona estonia</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Lats letón</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Lev búlgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Corona checa</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Forinto húngaro</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Esloti polaco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Leu rumano</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Rupia indonesia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Séquel israelí</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia india</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won surcoreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Ringit malayo</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Dólar neozelandés</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Peso filipino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Bat tailandés</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Rand sudafricano</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Tólar esloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Libra chipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Lira maltesa</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Corona eslovaca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Corona estonia</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Lats letón</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Lev búlgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Corona checa</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Forinto húngaro</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Esloti polaco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Leu rumano</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Dólar HK</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Rupia indonesia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Séquel israelí</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Rupia india</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Won surcoreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Ringit malayo</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Dólar neozelandés</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Peso filipino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Dólar de Singapur</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Bat tailandés</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Rand sudafricano</translation>
    </message>
</context>
<context>
    <name>CurrencyChooser</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Choose Currencies</source>
        <translation>Elegir monedas</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Código o nombre</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Mostradas, en este orden:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>El euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Sustituidas por el euro</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Monedas de referencia del BCE</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, resultado</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, tipo de cambio por euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, tipo de cambio por dólar estadounidense</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Aún sin tipo: Herramientas &gt; Actualizar tipos desde el BCE</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el contenido de la Ayuda. Este programa no tiene Ayuda asociada.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Ayuda de Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>El historial de tipos está dañado: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>«%1» no es un día</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>da tipos para el %1, fuera del periodo del %2 a hoy</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>el día %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>un tipo está fuera de cualquier día</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 está cotizada dos veces el %2</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>el tipo de %1 del %2 no es un tipo de cambio: «%3»</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>un día termina sin haber empezado</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>El historial de tipos no contiene ningún día hábil.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>No se puede leer el archivo zip del historial: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>su archivo ocupa más de %1 MB descomprimido</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>sus datos comprimidos están dañados o cortados</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>está cortado o no es un archivo zip</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>su archivo está cifrado o comprimido de un modo distinto de deflate</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>su archivo no coincide con su suma de comprobación</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Un dólar estadounidense = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Un EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>PastDayCommands</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Tipos de un día pasado</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>Entran en vigor los tipos de referencia del BCE del día elegido. Un día sin tipos (un fin de semana, un festivo) toma el día hábil anterior; la línea de estado indica el día usado.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>Buscando los tipos del BCE del %1...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>Tipos de referencia del BCE del %1 (un día pasado)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>El historial del BCE no tiene tipos el %1 ni antes: empieza el %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>Los tipos del BCE del %1 no se pueden usar: %2 no tiene un tipo válido.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1: más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: no es un número</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1: coma decimal – use «.» para los decimales y «,» solo entre grupos de tres cifras</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1: no es finito</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1: %2 no es un tipo positivo</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 no es un tipo positivo</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Introduzca un número</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Tipos de referencia del BCE del %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(de hace %1 días: Herramientas &gt; Actualizar tipos)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Tipos modificados a mano el %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Tipos integrados</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>Actualizando tipos...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Importar archivo de tipos</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>Archivos de tipos del BCE (*.xml *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Tipos cambiados por otra ventana de Movrant o por la línea de comandos</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>¿Restablecer los tipos integrados de los dos juegos de tipos? Los tipos vigentes se sustituirán.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>No se han restablecido los tipos integrados. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>El servidor %1 redirigió la descarga a %2, que no es una dirección segura (https).</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>El servidor %1 respondió %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>No hay conexión de red, o no se encuentra el servidor %1.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>El servidor %1 rechazó la conexión.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>El servidor %1 no envió nada durante %2 segundos.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>Se agotó el tiempo de conexión con el servidor %1.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>La descarga desde %1 ha fallado: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>El servidor %1 no envió el archivo de tipos completo en %2 segundos.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>La dirección %1 se rechaza: los archivos de tipos solo se descargan por https (por http simple, solo desde este equipo).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>El servidor %1 redirigió la descarga más de %2 veces.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>El servidor %1 envió el archivo de tipos comprimido (%2), aunque se pidió tal cual.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>El servidor %1 no envió una respuesta completa en %2 segundos.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>El servidor %1 anunció una respuesta de %2 bytes; se rechazan los archivos de tipos de más de %3 MB.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>El servidor %1 envió más de %2 MB; se rechazan los archivos de tipos de más de %2 MB.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>El archivo de tipos está dañado o incompleto (línea %1: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>El archivo de tipos está dañado: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>El archivo no es un archivo de tipos del Banco Central Europeo: su cabecera no nombra ninguna moneda.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 valores donde la cabecera nombra %2 monedas</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>El archivo no es un archivo de tipos del Banco Central Europeo.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>una moneda sin tipo</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>un Cube que no es ni un día ni un tipo</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>El archivo no es un archivo de tipos del Banco Central Europeo: no contiene tipos de cambio.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>El archivo de tipos está vacío.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>El archivo de tipos está dañado: un día empieza dentro de otro.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>El archivo de tipos está dañado: «%1» no es una fecha.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>Los tipos tienen fecha %1, que está en el futuro.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>El archivo de tipos está dañado: un tipo está fuera de cualquier día.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>El archivo de tipos está dañado: %1 aparece dos veces el %2.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>El archivo de tipos está dañado: termina un día que nunca empezó.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>El tipo de %1 del %2 no es un número positivo: «%3».</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>El archivo no contiene ningún día de referencia de tipos de cambio.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>A los tipos del %1 les faltan datos de %2: %3. Ningún día del archivo da las once monedas.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>una moneda</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>algunas monedas</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>más valores que las %1 monedas de la cabecera</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>El archivo no es un archivo de tipos del Banco Central Europeo: su cabecera nombra más de %1 monedas.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>El tipo de %1 del %2 tiene %3 caracteres; los archivos de tipos escriben %4 como máximo.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>El tipo de %1 del %2 agrupa sus cifras con una coma («%3»); los archivos de tipos nunca lo hacen.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>El tipo de %1 del %2 es «%3», fuera del intervalo de los tipos de cambio (más de %4 y menos de %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>El archivo de tipos está dañado: da tipos para el %1, antes del primer día de referencia del euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>El archivo de tipos está dañado: el día %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>El archivo no es un archivo de tipos del Banco Central Europeo (línea %1: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>un elemento con más de %1 atributos</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>un comentario de más de %1 KB</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>una instrucción de procesamiento de más de %1 KB</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>El archivo %1 ocupa más de 8 MB; los archivos de tipos son mucho más pequeños.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>Los tipos no se han actualizado. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Falta una moneda en los tipos: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>El tipo de %1 no es un número positivo.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>No se pudo guardar el archivo de configuración.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>Los tipos por dólar estadounidense no se pueden calcular: %2 (%1 por euro) dividido entre %3 (dólares estadounidenses por euro) excede los números que Movrant puede escribir.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 no están en el archivo: se conservan</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>su nombre no es texto UTF-8, así que este programa no puede abrirlo; cambie el nombre del archivo</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Resultados copiados</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Guardar resultados como</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>No se han podido guardar los resultados en %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo distinto de un archivo</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>No se puede leer la configuración: %1 es %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>No se puede guardar la configuración: %1 es %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>No se puede guardar la configuración: otro programa tiene bloqueado %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>No se puede guardar la configuración: la carpeta %1 no admite escritura</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>No se puede guardar la configuración: disco lleno en %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>No se puede guardar la configuración: falló la escritura de %1</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>Archivo de configuración dañado copiado en %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>movrant::PastDayLookup</name>
    <message>
        <source>The rates of past days come from the ECB&apos;s history of rates, which could not be downloaded and is not kept on this computer. %1</source>
        <translation>Los tipos de días pasados proceden del historial de tipos del BCE, que no se ha podido descargar y no está guardado en este ordenador. %1</translation>
    </message>
</context>
</TS>
